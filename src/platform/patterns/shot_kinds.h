// The 25 bullet patterns. docs/patterns.md has a table of them.
#pragma once

#include "platform/patterns/pattern_shot.h"

namespace voidlark {

/// The same pattern, turned toward the nearest target.
template <class Kind>
class LockedOn : public Kind {
  bool LocksOn() const override { return true; }
};

/// One bullet after another along a line.
class PatternLinearShot : public PatternShot {
  Routine Fire() override;
};

/// One bullet after another, each steering for the nearest target during its `turnTime`.
class PatternHomingShot : public PatternShot {
 public:
  static void Describe(Type<PatternHomingShot>& type);

  /// Degrees a second.
  float homingAngleSpeed = 60;

 private:
  Routine Fire() override;
};

/// All bullets at once, evenly around.
class PatternCircleShot : public PatternShot {
  Routine Fire() override;
};

/// A circle without the bullets that would fill a gap around `angle`.
class PatternHoleCircleShot : public PatternShot {
 public:
  static void Describe(Type<PatternHoleCircleShot>& type);

  float holeSize = 30;

 private:
  Routine Fire() override;
};
class PatternHoleCircleLockOnShot : public LockedOn<PatternHoleCircleShot> {};

/// Fans of `wayNum` bullets, one after another. The kinds below change each fan, or each of its bullets.
class PatternNwayShot : public PatternShot {
 public:
  static void Describe(Type<PatternNwayShot>& type);

  int wayNum = 5;
  float betweenAngle = 15;

 protected:
  virtual void Shape(PatternFlight& /*flight*/, int /*fan*/) const {}
  virtual float Pause() const { return betweenDelay; }

 private:
  Routine Fire() override;
};
class PatternNwayLockOnShot : public LockedOn<PatternNwayShot> {};

/// Fans whose bullets snake.
class PatternSinWaveBulletNwayShot : public PatternNwayShot {
 public:
  static void Describe(Type<PatternSinWaveBulletNwayShot>& type);

  /// Units to either side, and waves a second.
  float waveWidth = 0.25f, waveRate = 0.8f;

 private:
  void Shape(PatternFlight& flight, int fan) const override;
};
class PatternSinWaveBulletNwayLockOnShot : public LockedOn<PatternSinWaveBulletNwayShot> {};

/// Fans that swing from side to side.
class PatternWavingNwayShot : public PatternNwayShot {
 public:
  static void Describe(Type<PatternWavingNwayShot>& type);

  /// Degrees to either side, and fans in one swing there and back.
  float swingAngle = 20, swingFans = 12;

 private:
  void Shape(PatternFlight& flight, int fan) const override;
};
class PatternWavingNwayLockOnShot : public LockedOn<PatternWavingNwayShot> {};

/// All fans at once, each slower than the one before, so that they string out.
class PatternSpreadNwayShot : public PatternNwayShot {
 public:
  static void Describe(Type<PatternSpreadNwayShot>& type);

  float diffSpeed = 0.4f;

 private:
  void Shape(PatternFlight& flight, int fan) const override;
  float Pause() const override { return 0; }
};
class PatternSpreadNwayLockOnShot : public LockedOn<PatternSpreadNwayShot> {};

/// Each fan is faster than the one before, and turned a little further.
class PatternOverTakeNwayShot : public PatternNwayShot {
 public:
  static void Describe(Type<PatternOverTakeNwayShot>& type);

  float diffSpeed = 0.4f, shiftAngle = 0;

 private:
  void Shape(PatternFlight& flight, int fan) const override;
};
class PatternOverTakeNwayLockOnShot : public LockedOn<PatternOverTakeNwayShot> {};

/// Bullets at random angles, speeds and intervals.
class PatternRandomShot : public PatternShot {
 public:
  static void Describe(Type<PatternRandomShot>& type);

  /// The whole width of the spray, and how far a speed may stray from `bulletSpeed`, as a share of it.
  float randomAngle = 90, randomSpeed = 0.25f;

 private:
  Routine Fire() override;
};
class PatternRandomLockOnShot : public LockedOn<PatternRandomShot> {};

/// Draws a picture: each line of `paintDataText` is a fan, with a bullet for every character but spaces and dots. It
/// reads upright on the screen whichever way it flies. `bulletNum` is not used.
class PatternPaintShot : public PatternShot {
 public:
  static void Describe(Type<PatternPaintShot>& type);

  std::string paintDataText;
  /// Added to `angle`.
  float paintCenterAngle = 0;
  float betweenAngle = 4;
  float nextLineDelay = 0.1f;

 private:
  Routine Fire() override;
};
class PatternPaintLockOnShot : public LockedOn<PatternPaintShot> {};

/// Base of the spirals: arms evenly around, each a bullet or a fan, turned by `shiftAngle` with every volley.
class SpiralPattern : public PatternShot {
 public:
  static void Describe(Type<SpiralPattern>& type);

  float shiftAngle = 13;

 protected:
  Routine Fire() override;
  virtual void Shape(PatternFlight& /*flight*/, int /*volley*/) const {}

  // Each kind opens some of these to content.
  int spiralWayNum = 1;
  int wayNum = 1;
  float betweenAngle = 8;
  float randomAngle = 0, randomSpeed = 0;
};

/// One arm, whose speed runs from `bulletSpeed` to `defaultBulletSpeed`, if that is set.
class PatternSpiralShot : public SpiralPattern {
 public:
  static void Describe(Type<PatternSpiralShot>& type);

  float defaultBulletSpeed = 0;

 private:
  void Shape(PatternFlight& flight, int volley) const override;
};

class PatternSpiralMultiShot : public SpiralPattern {
 public:
  static void Describe(Type<PatternSpiralMultiShot>& type);
  PatternSpiralMultiShot() { spiralWayNum = 4; }
};

class PatternSpiralNwayShot : public SpiralPattern {
 public:
  static void Describe(Type<PatternSpiralNwayShot>& type);
  PatternSpiralNwayShot() { wayNum = 3; }
};

class PatternSpiralMultiNwayShot : public PatternSpiralNwayShot {
 public:
  static void Describe(Type<PatternSpiralMultiNwayShot>& type);
  PatternSpiralMultiNwayShot() { spiralWayNum = 4; }
};

/// A ragged spiral: each bullet strays as in a `PatternRandomShot`.
class PatternRandomSpiralShot : public SpiralPattern {
 public:
  static void Describe(Type<PatternRandomSpiralShot>& type);
  PatternRandomSpiralShot() { randomAngle = 24, randomSpeed = 0.25f; }
};

class PatternRandomSpiralMultiShot : public PatternRandomSpiralShot {
 public:
  static void Describe(Type<PatternRandomSpiralMultiShot>& type);
  PatternRandomSpiralMultiShot() { spiralWayNum = 4; }
};

}  // namespace voidlark
