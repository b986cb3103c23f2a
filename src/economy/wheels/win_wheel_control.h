#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class PrizeSlot;
class PrizeWheel;

/// The odds of one slot of the wheel after a level.
struct gameOverPrizeReward {
  static void Describe(Type<gameOverPrizeReward>& type);

  int Probability = 10;
  Ref<PrizeSlot> contentObject;
};

/// The prize wheel that may follow a level: one spin for one video. It sits on the wheel's own screen, which the
/// victory and defeat screens show when their draw says so.
class winWheelControl : public Component {
 public:
  /// Only once the wheel has been shown.
  static inline Ref<winWheelControl> instance;
  /// There were ads when a wheel last looked.
  static inline bool adsExist = true;

  static void Describe(Type<winWheelControl>& type);

  /// As it starts, the wheel checks the offer itself. In spite of its name this is no developer's switch.
  bool debug = true;
  /// That check includes a draw of its own.
  bool isActiveRandomShow = true;
  bool adsChk = true;
  Ref<SceneObject> winWheel;
  Ref<PrizeWheel> startSpinObject;
  std::vector<gameOverPrizeReward> slots;
  /// The video's button, and the panel that holds it and the way out.
  Ref<SceneObject> spinnerButton, downPanel;
  bool isWheelActive = false;

  /// The spin follows half a second of game time later, which stands still during the video.
  void playADVideo();
  void getWatchedAD();
  void onClickExit();

 private:
  void OnEnable() override;
  void Start() override;
  void getAdsReady();
};

}  // namespace voidlark
