#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class shipData;

/// What drones and shields share: an item record on the same object, a level, and a life that runs out.
class Companion : public Component {
 public:
  static void Describe(Type<Companion>& type);

  /// It enables itself when it is created.
  bool autoEnable = true;
  /// Left behind where it ends.
  Ref<SceneObject> partingEffect;
  /// Seconds.
  float LifeTimeLeft = 0;

  /// There is a ship, and its level is not over.
  static bool IsValidGameState();
  shipData& Data() const;

  virtual void Enable() = 0;
  /// Switches it off and destroys its object. Harmless twice.
  void Disable();

 protected:
  /// Turns its level into its values. `step` is the number of levels above the first.
  virtual void SetUpgrade(int /*step*/) {}
  virtual void AfterEnabled() {}
  virtual void AfterDisabled() {}
  /// Each frame, once it has followed the ship.
  virtual void AfterUpdate() {}

  void Awake() override;
  void ApplyLevel();
  /// Counts `LifeTimeLeft` down, then disables it.
  Routine TimedDisable();

 private:
  /// Gives up its place among the active ones. Harmless twice.
  virtual void Finish() = 0;
  virtual void Follow(Vec3 ship) = 0;

  void Update() override;
  void OnDestroy() override { Finish(); }

  bool ended_ = false;
};

/// Seconds until the next shot. What a frame overshoots is carried over, which keeps the rhythm.
struct ReloadClock {
  float fireRate = 0;
  float reloadTimeLeft = 0;

  /// Call it once a frame; true when a shot is due.
  bool Tick() {
    const bool due = reloadTimeLeft <= 0;
    if (due) reloadTimeLeft += fireRate;
    reloadTimeLeft -= Time::delta();
    return due;
  }
};

}  // namespace voidlark
