// What the garage asks for items, their upgrades and their skins.
#pragma once

#include <string>

#include "platform/content/type.h"

namespace voidlark {

/// One step of ship power, drone level or shield level. The flags say what `price` counts.
struct currency {
  static void Describe(Type<currency>& type);

  bool diamond = true;
  bool crystal = false;
  bool droneCard = false;
  bool shieldCard = false;
  int price = 0;
  int coinPrice = 0;
  /// The adventure level that opens the step, as the lock system last wrote it; 0 if it is open.
  int finishedLevel = 0;
};

/// One step of fire level or stage.
struct fireLevel {
  static void Describe(Type<fireLevel>& type);

  /// Coins.
  int levelUpdatePrice = 10000;
  int levelUpdateCrystal = 0;
  int levelUpdateDiamond = 0;
  int levelUpdateGem = 0;
  int finishedLevel = 0;
};

/// How one skin is bought.
struct garageData {
  static void Describe(Type<garageData>& type);

  bool isPurchasable = true;
  bool isBuy = false;
  /// Owned from the start.
  bool isFixBuyed = false;
  int diamondPrice = 1;
  int gemPrice = 2;
  std::string infoMessage1 = "Message";
  std::string infoMessage2;
};

}  // namespace voidlark
