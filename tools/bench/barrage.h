// The fight that the budgets are measured on: a steady stream of bullets rising into a swaying block of enemies. Each
// bullet that hits or leaves is fired again. It is played twice, by the engine and by a bare array.
#pragma once

#include <memory>

#include "platform/core/random.h"

namespace voidlark::bench {

inline constexpr int kEnemyCount = 100;
inline constexpr float kEnemyRadius = 0.15f;
inline constexpr float kBulletRadius = 0.05f;
inline constexpr float kBulletSpeed = 8;
inline constexpr float kTopEdge = 5.5f;

inline Vec2 EnemyPosition(int index, float seconds) {
  const int column = index % 10, row = index / 10;
  return {0.5f * static_cast<float>(column) - 2.25f + 0.4f * std::sin(seconds + static_cast<float>(row)),
          0.4f * static_cast<float>(row) + 1};
}

/// Spread in depth too, so that the bullets never fall into step.
inline Vec2 MuzzlePosition() { return {Random::Range(-2.8f, 2.8f), Random::Range(-5.f, -3.f)}; }

class Barrage {
 public:
  virtual ~Barrage() = default;
  /// A sixtieth of a second; five frames in six have a physics step.
  virtual void Frame() = 0;
  /// How many bullets have hit an enemy.
  virtual int64_t hits() const = 0;
};

/// Whole logic frames, with pooled bullets.
std::unique_ptr<Barrage> MakeEngineBarrage(int bullets);
/// Only the work that no engine can avoid: moving the circles and testing them against a tree.
std::unique_ptr<Barrage> MakeBareBarrage(int bullets);

}  // namespace voidlark::bench
