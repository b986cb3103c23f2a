// The drones whose beams reach across the screen and hurt everything in them, for a moment at a time.
#pragma once

#include "ship/drones/drone.h"

namespace voidlark {

class MoveEnemy;

/// Each enemy that has a collider in the box, once. The box is turned by `degrees` about its centre.
std::vector<Ref<MoveEnemy>> EnemiesInBox(Vec2 center, Vec2 size, float degrees, LayerMask layers);

class BeamDrone : public ReloadingDrone {
 public:
  static void Describe(Type<BeamDrone>& type);

  /// Seconds that a beam lasts; the next shot cuts it short.
  float burnTime = 1;
  float defaultBeamWidth = 0, powerWidthIncrease = 0;
  float PowerBeamDamageIncrease = 0;
  LayerMask affectedLayers;

 protected:
  void SetUpgrade(int step) override;
  void Shoot() override;
  /// One frame's damage to what lies in a beam from that point.
  void Scorch(Vec2 origin, Vec2 direction);

  float beamWidth = 0;

 private:
  virtual void ShowBeams(bool shown) = 0;
  virtual void Burn() = 0;
  Routine BurnOverTime();

  /// Per second.
  float damage = 0;
  RoutineHandle shootRoutine;
};

/// One beam, straight up.
class Drone4 : public BeamDrone {
 public:
  static void Describe(Type<Drone4>& type);

  /// One unit wide at scale 1.
  Ref<SceneObject> beam;

 private:
  void SetUpgrade(int step) override;
  void ShowBeams(bool shown) override { beam->SetActive(shown); }
  void Burn() override { Scorch(object().position(), {0, 1}); }
};

/// Two beams at random angles. What is in both is hurt twice.
class Drone5 : public BeamDrone {
 public:
  static void Describe(Type<Drone5>& type);

  /// Degrees either way.
  float angle = 30;
  /// It turns before each shot, not only as it arrives.
  bool ChangeAngleWhileActive = false;
  bool unifiedDirections = true;
  Ref<SceneObject> pivot1, pivot2, caster1, caster2, beam1, beam2;

 private:
  void AfterEnabled() override { TurnPivots(); }
  void Shoot() override;
  void ShowBeams(bool shown) override;
  void Burn() override;
  void TurnPivots();
};

}  // namespace voidlark
