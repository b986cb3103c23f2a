#pragma once

#include "enemies/bosses/boss_extension.h"
#include "platform/content/bindings.h"

namespace voidlark {

class MoveEnemy;
class Sprite;

/// Flies a boss through the programme of the `MoveEnemy` beside it. The boss holds its fire while it rams, sweeps its
/// beam or is away, so that nothing is shot from point-blank or from nowhere.
class BossMover : public Component {
 public:
  static void Describe(Type<BossMover>& type);

  /// Shown while a ram is aimed and on its way out.
  Ref<SceneObject> ramWarning;
  /// The template of the beam, which announces itself for `laserWarmUp` seconds, and where it is attached.
  Ref<SceneObject> laser, laserMuzzle;
  float laserWarmUp = 1;
  AuthoredEvent<> onAttack;

  /// The group that is running.
  int waypointGroupNum = 0;
  bool isTeleporting = false;

  void StartBossMoving();

 private:
  void Update() override;

  std::vector<BossMove>& groups() const;
  /// It stands still while the fight does, and under ice.
  bool held() const;
  void OrderRandomizator();
  Routine Run();
  Routine MoveTypeSelector(BossMove group);
  Routine Walk(BossMove group, float speed);
  Routine TeleportMove(BossMove group);
  Routine SweepLaser(BossMove group);
  Routine FakeAttack(NBFakeAttack ram);
  Routine Travel(Vec3 target, float speed);
  Routine Pause(float seconds);

  void Face();
  void CountAllBodyParts();
  void HideShip() { SetShown(false); }
  void ShowShip() { SetShown(true); }
  void SetShown(bool shown);
  void HoldFire(bool hold);

  Ref<MoveEnemy> boss_;
  /// What a teleport hides.
  std::vector<Ref<Sprite>> sprites_;
  std::vector<Ref<SceneObject>> effects_;
  /// It is ramming, or sweeping its beam.
  bool attacking_ = false;
  bool holding_fire_ = false;
};

}  // namespace voidlark
