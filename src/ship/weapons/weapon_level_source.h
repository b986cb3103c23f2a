#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace voidlark {

/// Something whose level a weapon follows: the ship's power, an item's level, or the weapon itself.
class IWeaponLevelSource {
 public:
  virtual int WeaponLevel() const = 0;

 protected:
  ~IWeaponLevelSource() = default;
};

/// Where a weapon reads its level: a live source, else a fixed number, else nowhere (it keeps its own).
struct LevelFeed {
  Ref<IWeaponLevelSource> source;
  std::optional<int> fixed;

  int Read(int own_level) const { return source ? source->WeaponLevel() : fixed.value_or(own_level); }
};

/// Level 1 is the first entry and every level past the end the last. An empty list gives the defaults.
template <class Entry>
const Entry& EntryForLevel(const std::vector<Entry>& levels, int level) {
  static const Entry kDefaults{};
  return levels.empty() ? kDefaults : levels[std::clamp(level, 1, static_cast<int>(levels.size())) - 1];
}

}  // namespace voidlark
