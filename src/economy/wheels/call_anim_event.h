#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Victory;

/// What the wheels and their animations call in the game.
class callAnimEvent : public Component {
 public:
  static void Describe(Type<callAnimEvent>& type);

  Ref<SceneObject> bgObject, button, exitButton;
  Ref<Victory> victory;

  /// A spin of the lucky wheel has ended: offers the video's spin or starts the wait, and lets taps through again.
  static void startSpinnerTimer();
  /// A prize has been put away, so the wheel's button may come back.
  static void showSkillButton();
  /// Does nothing unless the level was won.
  void wheelBackMenu();
  static void showHeader();

  void showBG() { SetActiveIfPresent(bgObject, true); }
  void hideBG() { SetActiveIfPresent(bgObject, false); }
  void enableExitButton() { SetActiveIfPresent(exitButton, true); }
  void disableExitButton() { SetActiveIfPresent(exitButton, false); }
  void hideButton() { SetActiveIfPresent(button, false); }
};

}  // namespace voidlark
