#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// The Falcon's two laser drones, which appear shortly after its stage starts and spin until it ends.
class Ship7StageRotateLaser : public Component {
 public:
  static void Describe(Type<Ship7StageRotateLaser>& type);

  Ref<SceneObject> leftLaserDrone, rightLaserDrone;
  /// Shown and hidden together.
  std::vector<Ref<SceneObject>> tempList;
  /// Tens of degrees a second.
  float rotateSpeed = 0;
  /// The drones mirror each other.
  bool sameDirection = false;

  void EnterStage();
  void Exit();

 private:
  void Awake() override { Hide(); }
  void Update() override;

  void LaserActivation();
  void StartRotate();
  void See();
  void Hide();

  bool stageActive = false;
  bool isMoving = false;
};

}  // namespace voidlark
