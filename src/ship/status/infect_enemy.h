#pragma once

#include "ship/status/status_effect_to_enemy.h"

namespace voidlark {

/// A plague: gives a status to every ordinary enemy in play that has none, wherever it is.
class InfectEnemy : public Component {
 public:
  static void Describe(Type<InfectEnemy>& type);

  float startDelay = 1;
  /// Seconds between two searches; -1 searches once.
  float againSearchEnemy = -1;

  // Handed to each status.
  StatusVfx statusVfx = StatusVfx::Off;
  Ref<SceneObject> vfxPrefab;
  float damage = 0.5f;
  float cooldownTime = 1;
  float LifeTime = 5;

  void InfectEnemies() { FindAllEnemies(); }
  void FindAllEnemies();

 private:
  void Start() override { Invoke(&InfectEnemy::InfectEnemies, startDelay); }
};

}  // namespace voidlark
