#pragma once

#include <string>

#include "platform/render/picture.h"

namespace voidlark {

/// One prize that a quick battle or an endless level promises before it starts, and pays after a win.
struct RewardEntry {
  Picture icon;
  /// "coin", "diamond", "blueLootBox", "silverLootBox", "goldLootBox", "droneCard", "shieldCard" or "Gem0" to "Gem9".
  std::string name;
  int amount = 0;
};

}  // namespace voidlark
