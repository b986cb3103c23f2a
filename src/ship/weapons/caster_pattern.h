// Muzzle layouts: where a weapon's shots leave and which way they go, at each level.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// One muzzle. Its angle is in degrees from straight up; positive is to the left.
struct Caster {
  /// From the weapon, along the world's axes.
  Vec3 Position{};
  Vec3 Direction{0, 1, 0};
  float Angle = 0;

  Caster(Vec2 position, float angle) : Position(position, 0) { ChangeAngle(angle); }
  void ChangeAngle(float angle) {
    Angle = angle;
    Direction = Vec3(Rotated(Vec2(0, 1), angle), 0);
  }
};

/// A layout. Each weapon has its own copy as a child.
class CasterPattern : public Component {
 public:
  /// Sweeping layouts stand still while this is cleared.
  bool UpdateAllowed = true;

  /// The muzzles for the next shot. Read it once a shot: a layout may draw them anew each time.
  virtual const std::vector<Caster>& Casters() { return casters; }
  /// The muzzles as they were last read.
  const std::vector<Caster>& LastCasters() const { return casters; }
  int CurrentLevel() const { return currentLevel; }
  /// The muzzles of the fullest level.
  int MostCasters();
  /// Takes the nearest level that the layout has.
  void SetCurrentLevel(int level);
  /// A period of firing begins.
  virtual void StartCycle(float /*timeLeft*/) {}

 protected:
  virtual int LevelCount() const = 0;
  /// Fills the emptied `casters` for the current level.
  virtual void BuildCasters() = 0;

  std::vector<Caster> casters;

 private:
  int currentLevel = 0;
};

/// Muzzles that never move.
class CasterPatternSimple : public CasterPattern {
 public:
  static void Describe(Type<CasterPatternSimple>& type);

  struct Level {
    static void Describe(Type<Level>& type);

    /// Each is x, y and the angle.
    std::vector<Vec3> casterVectors;
    /// The same, each with its mirror image on the other side.
    std::vector<Vec3> pairs;
  };
  std::vector<Level> levels;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
};

/// A flame thrower's spray: every shot leaves at new random angles.
class CasterPatternTorch : public CasterPattern {
 public:
  static void Describe(Type<CasterPatternTorch>& type);

  struct Level {
    static void Describe(Type<Level>& type);

    float baseAngle = 0;
    float angularRange = 20;
    int bulletCount = 1;
  };
  float castingDistance = 0.7f;
  std::vector<Level> levels;

  const std::vector<Caster>& Casters() override;

 private:
  int LevelCount() const override { return static_cast<int>(levels.size()); }
  void BuildCasters() override;
};

}  // namespace voidlark
