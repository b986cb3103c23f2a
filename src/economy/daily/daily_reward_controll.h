#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Image;
class moveButton;
class Text;

/// One day of the calendar: its reward, its look and its grant.
class dailyRewardControll : public Component {
 public:
  enum class dailyReward { Coins, Diamonds, Gems, LootBoxes, Boosters, StartShips };
  /// As the `selectIcon` of gems: one of the first nine, drawn on collecting.
  static constexpr int kRandomGem = 10;

  static void Describe(Type<dailyRewardControll>& type);

  dailyReward selectReward = dailyReward::Coins;
  /// Which gem, box, booster or ship.
  int selectIcon = 0;
  /// The amount as it is shown, such as "1.500" or "x2".
  std::string setValue;
  /// The pictures of its kind, by `selectIcon`.
  std::vector<Picture> icons;
  Ref<Image> iconUI, parent;
  Ref<Text> rewardValue, dayLabel;
  Ref<Button> myButton;
  Ref<moveButton> moveButton_;
  /// The panel's way out; the tick on a collected day; the frame around the next one.
  Ref<SceneObject> exitButton, collectedMark, nextMark;

  void SetCollected();
  void SetNotCollected() { ResetState(); }
  /// Ready, or waiting until it is.
  void SetNextCollectable();

  /// Grants the reward and counts the day, in one frame.
  void OnClick();

 private:
  void OnLoaded() override;
  void Update() override;

  void ResetState();
  void SetReadyToCollect();
  void getDailyReward(int item) const;

  enum class State { Idle, Waiting, Ready };
  State state_ = State::Idle;
  float ready_seconds_ = 0;
};

}  // namespace voidlark
