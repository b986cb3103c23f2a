#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Any shot in flight, the player's or an enemy's. It knows which way it last moved, and can be frozen for a while.
/// A subclass with an `OnEnable` calls this one's, which makes a reused shot new.
class Projectile : public Component {
 public:
  Vec3 LastPosition{};
  /// The displacement in the last frame in which it moved: not every frame has a physics step.
  Vec3 Movement{};
  /// Each kind of shot reads this in its own movement.
  bool IsFrozen = false;

  virtual float Speed() const = 0;
  virtual bool IsEnemy() const = 0;
  bool IsPlayer() const { return !IsEnemy(); }

  /// These point the shot's top.
  void AlignToDirection(Vec2 direction) { Align(AngleOf(direction) - 90); }
  void AlignToDirection(Vec2 start, Vec2 end) { AlignToDirection(end - start); }
  void Align(float degrees) { object().SetRotation(degrees); }
  /// Turns toward a point for one frame, at most at `turnAngle` degrees a second.
  void TurnTowardsWithTime(Vec2 target, float turnAngle);

  void Freeze();
  /// Freezes it under a copy of the effect, and releases it after that many seconds.
  void Freeze(float freezeTime, Ref<SceneObject> effect);
  /// Harmless when it is not frozen.
  void Unfreeze();

 protected:
  void OnEnable() override;
  /// Keeps `Movement`. Shots that can be reflected call it late in each frame; the thousands of others are spared it.
  void RecordMovement();
  virtual void OnFreeze() {}
  virtual void OnUnfreeze() {}

 private:
  Routine ReleaseAfter(float seconds);
  void Reveal();

  Ref<SceneObject> freezeffect;
  /// The pattern bullet that carried this shot until it froze.
  Ref<Component> patternBullet;
};

}  // namespace voidlark
