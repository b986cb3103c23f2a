#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Leaves a trail of mines behind whatever carries it.
class EN_Mine_Deploy : public Component {
 public:
  static void Describe(Type<EN_Mine_Deploy>& type) {
    type.Field("minePrefab", &EN_Mine_Deploy::minePrefab).Required();
    type.Field("firstMineDeployed", &EN_Mine_Deploy::firstMineDeployed);
    type.Field("nextDeployDelay", &EN_Mine_Deploy::nextDeployDelay);
  }

  Ref<SceneObject> minePrefab;
  /// Seconds to the first mine, and between two.
  float firstMineDeployed = 1, nextDeployDelay = 1;

 private:
  void Start() override { InvokeRepeating(&EN_Mine_Deploy::MineDeploying, firstMineDeployed, nextDeployDelay); }
  void MineDeploying() { Instantiate(minePrefab, {.position = object().position(), .rotation = 0}); }
};

}  // namespace voidlark
