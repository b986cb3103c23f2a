#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class PrizeWheel;
class Text;

/// What the slots of the lucky wheel and of the wheel after a level pay.
/// Each prize is a row of the table in the source file, and content calls it by that row's name: `SpinResultBomb()`.
class SpinWheelController : public Component {
 public:
  static void Describe(Type<SpinWheelController>& type);

  Ref<PrizeWheel> spinWheel;
  /// The prize's window; `winAmount` says what the other two leave unsaid.
  Ref<Text> winTitle, winDescription, winAmount;
  /// Spins since the screen was shown.
  int spinCnt = 0;
  Ref<Text> spinText;

  /// Only counts the spin: the gem comes from a `randomGem`, which the slot starts too.
  void SpinResultRandomGem();
  void clearReward();
  void refreshRewardUI(std::string_view title = {}, std::string_view description = {});

  /// For the developer: spins the wheel after a level a hundred times.
  void spin100X();
  void closeRewardButton();

 protected:
  void OnEnable() override { clearReward(); }

 private:
  template <size_t kRow>
  void SpinResult() {
    Pay(kRow);
  }
  void Pay(size_t row);
};

}  // namespace voidlark
