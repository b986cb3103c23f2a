// The drones that pick an enemy at random and turn a beam on it.
#pragma once

#include "ship/drones/drone.h"

namespace voidlark {

class MoveEnemy;

class TurretDrone : public Drone {
 public:
  static void Describe(Type<TurretDrone>& type);

  /// The beam is the tower's child, one unit long at scale 1.
  Ref<SceneObject> tower, beam;
  /// Copied at each shot.
  Ref<SceneObject> bulletSound;

 protected:
  /// There is a target, and it has not died or left.
  bool TargetInPlay() const;
  /// Returns the distance.
  float TurnTowerTo(Vec2 point);
  bool isFindingTarget() const { return findTargetRoutine.running(); }
  void StartSearch() { findTargetRoutine = StartRoutine(FindTarget()); }

  Ref<MoveEnemy> target;
  float reloadTimeLeft = 0;

 private:
  Routine FindTarget();

  RoutineHandle findTargetRoutine;
};

/// Sets its target burning. Its beam's pivot is in the middle.
class Drone3 : public TurretDrone {
 public:
  static void Describe(Type<Drone3>& type);

  float burnTime = 1;
  float powerDamageIncrease = 0;
  LayerMask affectedLayers;
  /// Shown at the far end of the beam.
  Ref<SceneObject> flames;

 private:
  void SetUpgrade(int step) override;
  void AfterEnabled() override;
  void AfterUpdate() override;
  void Aim();
  Routine BurnOverTime();
  void ShowBeam(bool shown);

  float fireRate = 0;
  /// Per second.
  float damage = 0;
  Vec2 targetPosition{};
  RoutineHandle shootRoutine;
};

/// The burn that a `Drone3` leaves on an enemy. It gathers damage and deals it in one lump; what comes in the half
/// second after that is lost.
class Drone3_addBurnDmg : public Component {
 public:
  /// The first call decides when the lump falls.
  void BurnDamage(float damage, bool animate, float burningTime);

 private:
  void SendDamage();

  bool isBurning = false;
  bool animateBoolState = false;
  float damageSum = 0;
};

/// Freezes a few enemies, one after another, and then idles. Its beam's pivot is at the tower.
class Drone9 : public TurretDrone {
 public:
  static void Describe(Type<Drone9>& type);

  float defaultFreezeTime = 4, powerFreezeTimeIncrease = 0.4f;
  int defaultShots = 3;
  float powerShotsIncrease = 0.5f;
  /// Seconds before the first shot; the record times the others.
  float fireRate = 0;
  /// How long before a shot the beam shows, and for how long.
  float beamDisplayOffset = 0.1f, beamDisplayTime = 0.2f;
  /// Templates of the ice, and of the marker under the target.
  Ref<SceneObject> freezePrefab, hitParticle;

 private:
  void SetUpgrade(int step) override;
  void AfterEnabled() override;
  void AfterUpdate() override;
  void Charge();
  Routine ShowBeam();
  void HideBeam();
  void setFreezeEnemy();

  int shotsLeft = 0;
  /// The marker: a child, so that it goes with the drone.
  Ref<SceneObject> clone;
  RoutineHandle beamDisplayRoutine;
};

}  // namespace voidlark
