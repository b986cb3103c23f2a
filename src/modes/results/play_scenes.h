#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Button;

/// Pauses the level: on the pause button, and after a continue, so that the player resumes when ready.
class PlayScenes : public Component {
 public:
  static void Describe(Type<PlayScenes>& type);

  static constexpr Vec3 kShipStart{0, -3, 0};

  static inline Ref<PlayScenes> instance;
  /// 1 while the level is paused.
  static inline int CheckPaused = 0;

  Ref<Button> btn_Pause;
  Ref<SceneObject> panel_Pause;
  /// The ship.
  Ref<SceneObject> Player_Ingame;

  void PauseGame();
  /// Puts the ship back at its starting point.
  void UpLevel();
  /// Cycles through the first three ships.
  void ChangeStype();

  /// Gives the ship its steering and the display its pickups, or takes them away.
  void SetPlayControls(bool on);

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace voidlark
