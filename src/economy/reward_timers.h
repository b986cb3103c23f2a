#pragma once

#include "economy/shop/loot_lottery.h"
#include "platform/scene/component.h"

namespace voidlark {

class Text;

/// The waits between two spins of the lucky wheel, two coin videos and two free boxes of a colour; a base of `setup`.
/// The deadlines are stored, so they outlast the menu and the game. Every control named here may be absent.
class RewardTimers {
 public:
  /// The lucky wheel's free spin, and the second one, for a video.
  Ref<SceneObject> spinnerButon, spinADButton;
  /// The wheel's countdown, and what stands in its place while there is none.
  Ref<Text> timerPrint, freePrint;
  Ref<SceneObject> shopVideoButton;
  Ref<Text> videoTimerPrint;
  /// Seconds between two coin videos.
  float globaTimer = 5;
  /// Keeps the coin video's button hidden.
  bool isVideoTimer = false;

  /// The wheel's wait runs.
  bool isTimer = false;
  /// The free spin was used in this menu; and by the profile, in any.
  bool isPressed = false, isfreeButtonHide = false;
  /// This spin is the last before the wait.
  bool ADSpin = false;

  void startSpinnerTimer();
  /// Brings the deadline forward to now, and with it the free spin.
  static void EndSpinWait();
  void hideSpinButton();
  void pressedButton();
  void setADSpin(bool by_video);
  /// 1 while the free spin is used up.
  static void setFreeSpeen(int used);
  /// Shows the one control that fits: the free spin, the video's spin or the countdown.
  void checkSpinButton();

  void startADVideo();
  static void startLootBoxTimer(BoxColor color);

  /// One pass over all the countdowns, spread over four frames.
  Routine Update_();

 private:
  static void CountDownLootBoxes();
  void CountDownSpin();
  void CountDownVideo();
};

}  // namespace voidlark
