#pragma once

#include "enemies/bosses/boss_extension.h"
#include "platform/content/bindings.h"

namespace voidlark {

class MoveEnemy;
class Sprite;

/// Flies a boss through the programme of the `MoveEnemy` beside it. Its guns fire through every move; they hold only
/// while the whole fight stands still.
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
  /// It stands still while the fight does, and under ice. Its entry flies on through a standstill.
  bool held() const;
  void OrderRandomizator();
  Routine Run();
  /// `stopping` is set when the group before was walked: the stop at its last waypoint then runs beside this group's
  /// start delay.
  Routine MoveTypeSelector(BossMove group, bool stopping);
  Routine Walk(BossMove group, float speed);
  Routine TeleportMove(BossMove group);
  Routine SweepLaser(BossMove group);
  Routine FakeAttack(NBFakeAttack ram);
  Routine Travel(Vec3 target, float speed);
  Routine Pause(float seconds);

  /// The slow turn of `Follow`, every frame but in a ram.
  void Follow();
  /// The snap turn of `Aim`, while walking and on coming back from a teleport.
  void Aim();
  void FaceShip(float share);
  void CountAllBodyParts();
  void HideShip() { SetShown(false); }
  void ShowShip() { SetShown(true); }
  void SetShown(bool shown);
  void HoldFire(bool hold);

  Ref<MoveEnemy> boss_;
  /// What a teleport hides.
  std::vector<Ref<Sprite>> sprites_;
  std::vector<Ref<SceneObject>> effects_;
  /// It walks from one waypoint to the next, which is when `Aim` turns it.
  bool walking_ = false;
  /// It flies its entry, which a standstill of the fight does not hold.
  bool entering_ = false;
  bool holding_fire_ = false;
};

}  // namespace voidlark
