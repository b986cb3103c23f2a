// The rules of a level's result, apart from any screen.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "modes/boss_selector.h"

namespace voidlark {

inline int StarsAfterAdventureWin(int stars_before) { return std::clamp(stars_before + 1, 1, 3); }

/// Each star makes a level's next run harder.
inline std::string_view AdventureModeLabel(int stars) {
  return stars <= 0 ? "Normal mode" : stars == 1 ? "Hard mode" : "Insane mode";
}

/// A boss gives its stars in order, one for each mode. Empty for a win that does not count, which starts no cooldown.
inline std::optional<int> StarsAfterBossWin(int stars_before, bossMode mode) {
  if (stars_before == 3) return 3;
  if (stars_before == static_cast<int>(mode)) return stars_before + 1;
  return std::nullopt;
}

inline std::string BossStarsKey(int unlock_id) { return "BOSS_" + std::to_string(unlock_id); }

inline std::string BossCooldownName(int unlock_id, bossMode mode) {
  constexpr const char* kSuffixes[] = {"_normal", "_hard", "_crazy"};
  return BossStarsKey(unlock_id) + kSuffixes[static_cast<int>(mode)];
}

/// The store's rating prompt may follow the 4th, 8th, 12th and 16th level.
inline bool IsReviewLevel(int level_index) { return level_index >= 0 && level_index < 16 && level_index % 4 == 3; }

}  // namespace voidlark
