#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Text;

namespace Fennoway {

/// A popup that pays coins with some show: a gift box shakes and bursts, and the amount counts up, a coin a frame.
class RewardUIController : public Component {
 public:
  static inline Event<> RewardUIOpened, RewardUIClosed;

  static void Describe(Type<RewardUIController>& type);

  Ref<SceneObject> animatedGiftBox, congratsText, sunburst, reward, coinIcon, rewardUIBG;
  Ref<Text> rewardText;
  bool animateReward = true;
  bool isRewarding = false;

  /// Both are ignored while a reward is under way.
  void Reward(int rewardValue);
  void Close();

 private:
  void OnDisable() override { isRewarding = false; }

  Routine Celebrate(int coins);
  Routine ShakeAndBurst();
};

}  // namespace Fennoway
}  // namespace voidlark
