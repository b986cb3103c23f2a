#pragma once

#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace voidlark {

/// On a skin: the ring and the glow in the colour of the ship's stage, shown while that runs. On the garage's models:
/// the stage that the ship owns.
class PlayerStageIndicator : public Component {
 public:
  static void Describe(Type<PlayerStageIndicator>& type);

  /// The one enabled last.
  static inline Ref<PlayerStageIndicator> instance;

  std::string shipName;
  std::vector<Color> stageColor;
  Ref<Sprite> cicleIndicator, bodyGlow;
  /// Shown in the garage if the ship has a stage.
  std::vector<Ref<SceneObject>> stageExtraObject;

  void EnterStageState();
  void ExitStageState();
  /// Shows the stored stage.
  void StartColoring();
  /// Shows that stage, or none for -1.
  void tryShip_StartColoring(int stage);
  void setStageExtraObject(bool shown);
  /// The garage's look: the stored stage, with the glow swelling in.
  void ShowOwnedStage();

 private:
  void OnEnable() override;
};

}  // namespace voidlark
