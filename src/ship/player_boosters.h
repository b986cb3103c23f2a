#pragma once

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class pressButton;

/// The side of the `Player` that faces the display: the booster and pause buttons, and the slow-motion booster, which
/// slows the game for as long as the finger is lifted.
class PlayerBoosters : public Component {
 public:
  static void Describe(Type<PlayerBoosters>& type);

  bool hidePause = false;
  Ref<SceneObject> PauseObj;
  Ref<SceneObject> shieldIcon, bombIcon;

  /// Found on the object "_retardTimer".
  Ref<pressButton> retarderButton;
  /// Its face and its ring, while running and while idle.
  Picture retarderBtnNormal, retarderCircleNormal, retarderBtnDiable, retarderCircleDiable;
  /// Real seconds of slow motion in one booster, and the time scale during them.
  float retarterTime = 100;
  float retardRate = 0.2f;
  float curRetarderTime = 100;

  /// Slow motion is owned for this level, is armed, has been started, is running, is used up, is switched off.
  bool haveRetardItem = false;
  bool retarder = false;
  bool activatedRetarder = false;
  bool timmerIsWorking = false;
  bool stopRetard = false;
  bool retardOff = false;
  /// While set, a lifted finger keeps the game stopped.
  bool retardPauseDelay = false;
  bool firstTouch = false;

  /// Shows the buttons of the boosters that were taken into the level.
  void showPlayerIcon();
  void HoldPlayer();
  void ReleasePlayer();
  void PlayerRetardOff();
  void AfterResurrection();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void StartBoosters();
  void UpdateSlowMotion();

 private:
  /// Seconds from a touch until the game is back at full speed.
  static constexpr float kReleaseDelay = 0.3f;

  void RunBoosterClock();
  void OnFingerDown();
  void OnFingerUp();
  void Resume();
  void ShowRunning(bool running);
  void ShowShareLeft(float share);
  void RetireButton();

  bool waitStop2 = false;
  float wait2 = kReleaseDelay;
};

}  // namespace voidlark
