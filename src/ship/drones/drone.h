#pragma once

#include <vector>

#include "ship/companion.h"

namespace voidlark {

/// A wingman that a pickup adds for a while. Two fly at most, one on each side; a third replaces the oldest.
class Drone : public Companion {
 public:
  static void Describe(Type<Drone>& type);

  static constexpr int maxActiveDrones = 2;
  /// Oldest first. Disabling a drone changes the list, so walk a copy.
  static inline std::vector<Ref<Drone>> ActiveDrones;

  bool useLifeTime = true;
  /// The share of the way to its place that it makes up in a second.
  float followSpeed = 10;
  /// Seconds that each level takes off the record's time between shots.
  float powerFireRateDecrease = 0;
  /// Its place, from the ship.
  Vec3 Offset{};

  bool IsEnabled() const;
  void Enable() override;

 protected:
  float FireRateAt(int step) const;
  /// The record's damage, raised by `increase` for each step.
  float DamageAt(int step, float increase) const;

 private:
  void Awake() override;
  void Finish() override;
  void Follow(Vec3 ship) override;
  void SetPosition();

  static inline Ref<Drone> droneLeft, droneRight;
};

/// A drone that fires on a steady beat, from its first frame.
class ReloadingDrone : public Drone {
 public:
  static void Describe(Type<ReloadingDrone>& type);

  /// Copied at each shot.
  Ref<SceneObject> bulletSound;

 protected:
  void SetUpgrade(int step) override { reload_.fireRate = FireRateAt(step); }
  virtual void Shoot() = 0;

 private:
  void AfterUpdate() override;

  ReloadClock reload_;
};

}  // namespace voidlark
