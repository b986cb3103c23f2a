// Works a designed wave (docs/waves.md) out into who flies where, and when.
#pragma once

#include <string>
#include <vector>

#include "platform/content/value.h"
#include "platform/core/math.h"

namespace voidlark {

enum class WaveDifficulty { normal, hard, insane };

struct PlannedPoint {
  Vec2 position;
  /// The stretch between two such points is flown at the squad's warp speed.
  bool warp = false;

  bool operator==(const PlannedPoint&) const = default;
};
using PlannedPath = std::vector<PlannedPoint>;

/// Enemies of one kind that come in one after another.
struct PlannedFile {
  /// As written, for the keys that are not about geometry.
  Value squad;
  float start = 0, interval = 0;
  /// One for each enemy; for a boss, one for each group of its programme.
  std::vector<PlannedPath> paths;
  bool boss = false;
};

struct WavePlan {
  /// With the difficulty's changes worked in.
  Value design;
  std::vector<PlannedFile> files;
};

/// The names of all the waves in waves/library/.
std::vector<std::string> WaveNames();

/// `wave` is a name from the library or a wave written in place. Throws a `ContentError` for a mistake in it.
WavePlan PlanWave(const Value& wave, WaveDifficulty difficulty);

/// The entry that a name stands for in a file such as "waves/paths"; anything but a name is its own entry.
Value NamedOrWritten(const Value& reference, std::string_view file);

/// Fails on any other key.
void ExpectKeys(const Value& map, std::initializer_list<std::string_view> known);

}  // namespace voidlark
