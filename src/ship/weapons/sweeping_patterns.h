// Muzzle layouts whose muzzles turn.
#pragma once

#include "platform/animation/curve.h"
#include "ship/weapons/caster_pattern.h"

namespace voidlark {

class MoveEnemy;

/// Muzzles that each swing between two angles. Subclasses say how far along the swing is.
class SweepPattern : public CasterPattern {
 public:
  static void Describe(Type<SweepPattern>& type);

  struct CasterDescriptor {
    static void Describe(Type<CasterDescriptor>& type);

    Vec2 position{};
    float angleStart = 0, angleEnd = 0;
    float rotateSpeed = 0;

    bool IsWithinAngle(float angle) const;
  };
  struct Level {
    static void Describe(Type<Level>& type);

    std::vector<CasterDescriptor> casterDescriptors;
    /// Tracking layouts only: the seconds for which a muzzle does not search after its target has died.
    float trackingCooldown = 0;
  };
  std::vector<Level> levels;

 protected:
  /// 0 at the start angle, 1 at the end.
  virtual float Progress(float rotateSpeed) const = 0;

  const Level& level() const;
  float SweepAngle(const CasterDescriptor& descriptor) const;
  void BuildCasters() override;
  void Update() override;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
};

/// Swings along a curve, in game time.
class CasterPatternDynamic : public SweepPattern {
 public:
  static void Describe(Type<CasterPatternDynamic>& type);

  Curve angleCurve;

 private:
  float Progress(float rotateSpeed) const override { return angleCurve(rotateSpeed * t); }
  void Update() override;

  float t = 0;
};

/// Swings along a sine in real time, so slow motion does not slow it. `rotateSpeed` is in radians a second.
class CasterPatternPingPong : public SweepPattern {
  float Progress(float rotateSpeed) const override;
};

/// The sine swing, with muzzles that lock on to the enemy that they pass for as long as it stays within their swing.
class CasterPatternPingPongTracker : public CasterPatternPingPong {
  /// What one muzzle is following.
  struct Lock {
    bool held = false;
    Ref<MoveEnemy> Target;
    float cooldownLeft = 0;
  };

  void BuildCasters() override;
  void Update() override;
  Vec2 WorldPosition(const Caster& caster) const { return object().position() + caster.Position; }
  void FindTarget(Caster& caster, Lock& lock, const CasterDescriptor& swing) const;
  bool ValidateTarget(Lock& lock) const;
  void TrackTarget(Caster& caster, Lock& lock, const CasterDescriptor& swing) const;

  std::vector<Lock> locks_;
};

/// Plays one sweep over each period of firing.
class CasterPatternAnimatedCycle : public CasterPattern {
 public:
  static void Describe(Type<CasterPatternAnimatedCycle>& type);

  struct CasterDescriptor {
    static void Describe(Type<CasterDescriptor>& type);

    Vec2 position{};
    /// From the share of the period that has passed to the angle.
    Curve animation;
  };
  struct Level {
    static void Describe(Type<Level>& type);

    std::vector<CasterDescriptor> casterDescriptors;
  };
  std::vector<Level> levels;

  void StartCycle(float timeLeft) override;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
  Routine Sweep(float seconds);
  void MoveTo(float share);

  float t = 0;
  RoutineHandle cycleRoutine;
};

}  // namespace voidlark
