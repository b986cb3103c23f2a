// The stored keys that several parts of the game share. A key with a single owner is spelled beside that owner.
// All hold integers unless noted. Odd spellings stay: profiles depend on them.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

namespace voidlark::keys {

using Name = std::string_view;

// Currencies
inline constexpr Name kCoins = "Coins";
inline constexpr Name kDiamonds = "diamond";
/// Its absence means that the currencies have not had their first values yet.
inline constexpr Name kCrystals = "crystals";
inline constexpr Name kDroneCards = "droneCard";
inline constexpr Name kShieldCards = "shieldCard";
inline constexpr int kGemKinds = 10;
inline std::string Gem(int kind) { return fmt::format("gem{}", kind); }

// Stocks
inline constexpr Name kBlueLootBox = "blueLootBox";
inline constexpr Name kSilverLootBox = "silverLootBox";
inline constexpr Name kGoldLootBox = "goldLootBox";
inline constexpr Name kBulletStock = "Inventory_Bullet";
inline constexpr Name kSuperPowerStock = "Inventory_superPower";
inline constexpr Name kExtraLifeStock = "Inventory_extraLife";
inline constexpr Name kShieldStock = "Inventory_Shield";
inline constexpr Name kBombStock = "Inventory_Bomb";
inline constexpr Name kRetarderStock = "Inventory_Retarder";
inline constexpr int kStartShipKinds = 10;
inline std::string StartShipStock(int ship) { return fmt::format("Inventory_startShip{}", ship); }
/// Rewarded videos left in the shop today.
inline constexpr Name kAdCount = "ADCount";

// What the player chose for the next level
inline constexpr Name kShieldArmed = "Inventory_Shield_Active";
inline constexpr Name kBombArmed = "Inventory_Bomb_Active";
inline constexpr Name kRetarderArmed = "Inventory_Retarder_Active";
inline constexpr Name kBoosterPower = "Booster_Power";
inline constexpr Name kBoosterBullet = "Booster_Bullet";
/// The start ship; 0 is the player's own.
inline constexpr Name kSelectedStartShip = "Invedntory_selectedShip";
/// 3 if the save zone was bought.
inline constexpr Name kBoughtItem = "BoughtItem";
/// The booster that a gift preselects, and whether a gift may be offered.
inline constexpr Name kSelectBooster = "selectBooster";
inline constexpr Name kGiftActive = "giftActive";

/// 1 once this level's one continue is used.
inline constexpr Name kSaveLife = "SaveLife";

// Progress. The endless map has its own keys: these with `kEndlessSuffix`.
inline constexpr Name kEndlessSuffix = "_endless";
/// The number of the highest level finished.
inline constexpr Name kLevelCompleted = "LevelCompleted";
/// The index of the level last chosen.
inline constexpr Name kLevel = "Level";
inline constexpr Name kPlayerStars = "playerStars";
/// The index and the stars of the level being played, as they were before it; -1 for none.
inline constexpr Name kSavedStage = "AdventureSavedStageName";
inline constexpr Name kSavedStars = "AdventureSavedStarNumber";
/// A level's stars, which are also the difficulty of its next run. The index counts from 0.
inline std::string LevelStars(int index, Name suffix = {}) { return fmt::format("adventure_Level{}{}", index, suffix); }
/// Present once that boss has been beaten.
inline std::string BossUnlocked(int id) { return fmt::format("UnlockBoss_{}", id); }
inline constexpr Name kAllBossStars = "AllBossStars";

// The garage
/// Present if the ship, drone or shield is owned.
inline std::string Owned(Name item) { return fmt::format("{} isBuy", item); }
inline constexpr Name kGarageShip = "garageSelectedShip";
inline constexpr Name kGarageDrone = "garageSelectedDrone";
inline constexpr Name kGarageShield = "garageSelectedShield";
/// The ship and the skin on trial, and the skin to show again afterwards (-1 for none).
inline constexpr Name kTryShip = "tryShip";
inline constexpr Name kTrialSkin = "Ship Skin";
inline constexpr Name kStartSkin = "Start Skin";

/// Progress in one mode: today's, and the total that is never reset.
struct DailyCounter {
  Name today, total;
};
inline constexpr DailyCounter kSurvivalWaves{"DailySurvivalFinishedWaves", "DailySurvivalFinishedWavesAll"};
inline constexpr DailyCounter kBossWaves{"DailyBossFinishedWaves", "DailyBossFinishedWavesAll"};
inline constexpr DailyCounter kEndlessWaves{"DailyEndlessModeFinishedWaves", "DailyEndlessModeFinishedWavesAll"};
inline constexpr DailyCounter kPvpScore{"DailyPvpScore", "DailyPvpScoreAll"};
inline constexpr DailyCounter kChallengeWaves{"DailyChallengeFinishedWaves", "DailyChallengeFinishedWavesAll"};
inline constexpr DailyCounter kDailyCounters[] = {kSurvivalWaves, kBossWaves, kEndlessWaves, kPvpScore,
                                                  kChallengeWaves};
/// Text: the bosses beaten today; one space for none.
inline constexpr Name kDailyBossLevels = "DailyBossFinishedLevels";
/// The damage dealt to this week's giant, and (text) the event that it belongs to.
inline constexpr Name kGiantBossDamage = "DailyGiantBossHealth";
inline constexpr Name kGiantBossPreEvent = "DailyGiantBossPreEvent";

/// The PvP format last chosen; -1 for none.
inline constexpr Name kPvpPanel = "actualPvpPanel";

}  // namespace voidlark::keys
