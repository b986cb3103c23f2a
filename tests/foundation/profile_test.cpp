/*
 * Checks the values a new profile starts with and the rules for balances, god modes, stored dates,
 * countdowns and chances. Most of the state is in Prefs, which the tests read and write under
 * literal key names, so renaming a stored key also breaks expectations here. The cheat switch
 * comes from a CheatManager in a loaded scene and has to be set before the code that consults it
 * runs.
 */
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/utilities.h"
#include "platform/storage/prefs.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

class ProfileTest : public EngineTest {
 protected:
  // Doubled braces are literal ones for fmt, so true gives [{name: Cheats, CheatManager:
  // {cheatsEnabled: true}}].
  void SetCheats(bool on) { LoadScene(fmt::format("[{{name: Cheats, CheatManager: {{cheatsEnabled: {}}}}}]", on)); }
};

TEST_F(ProfileTest, FirstValuesDependOnTheCheatSwitch) {
  const struct {
    const char* key;
    int player, developer;
  } rows[] = {{"Coins", 1000, 5'000'000},     {"gem9", 0, 1000},          {"diamond", 0, 1000},
              {"goldLootBox", 1, 1},          {"ADCount", 5, 5},          {"Inventory_startShip9", 0, 10},
              {"Inventory_Retarder", 1, 100}, {"DailyPvpScoreAll", 0, 0}, {"UserXP", 0, 0}};
  for (const bool developer : {true, false}) {
    // The defaults are written only to a profile that lacks them, so without this the second round
    // would still see the developer's values.
    Prefs::DeleteAll();
    SetCheats(developer);
    StoreFirstStartDefaults();
    // The fallback of -1 tells a key that was never written from one stored as 0.
    for (const auto& row : rows)
      EXPECT_EQ(Prefs::GetInt(row.key, -1), developer ? row.developer : row.player) << row.key;
    EXPECT_EQ(Prefs::GetString("DailyBossFinishedLevels"), " ");
  }
}

TEST_F(ProfileTest, OnlyAMissingGuardBringsFirstValuesBack) {
  SetCheats(false);
  StoreFirstStartDefaults();
  Balances::SetCoins(-5);
  Balances::Add(keys::kBombStock, -1);
  StoreFirstStartDefaults();
  EXPECT_EQ(Balances::Coins(), -5);
  EXPECT_EQ(Balances::Of(keys::kBombStock), 0);

  // The crystals entry is the guard. While it exists a second call changes nothing, even with
  // coins at -5; once it is gone, the first values are written again over the existing ones.
  Prefs::DeleteKey("crystals");
  StoreFirstStartDefaults();
  EXPECT_EQ(Balances::Coins(), 1000);
}

TEST_F(ProfileTest, GodModesNeedTheCheatSwitchAndNeverTakeProgress) {
  SetCheats(false);
  // The mode is stored as on, but with cheats off it must neither protect the player nor create a
  // progress entry.
  Prefs::SetInt("godMode", 1);
  GodMode::SetAdventureGodMode(true);
  EXPECT_FALSE(GodMode::Invulnerable());
  EXPECT_FALSE(Prefs::HasKey("LevelCompleted"));

  SetCheats(true);
  EXPECT_TRUE(GodMode::Invulnerable());
  // Switching the mode on raises progress to at least 135 and switching it off does not take that
  // back: 3 becomes 135, while 136 is already higher and stays.
  for (const auto& [before, after] : {std::pair(3, 135), std::pair(136, 136)}) {
    Prefs::SetInt("LevelCompleted", before);
    GodMode::SetAdventureGodMode(true);
    GodMode::SetAdventureGodMode(false);
    EXPECT_EQ(Prefs::GetInt("LevelCompleted"), after);
  }
}

TEST_F(ProfileTest, StoredDatesComeBackAndMalformedOnesGiveTheFallback) {
  const DateTime date(2027, 3, 7, 9, 5, 2), fallback(2020, 1, 1);
  Utilities::SetPlayerPref("When", date);
  EXPECT_EQ(Utilities::GetPlayerPrefDateTime("When", fallback), date);
  // The two long numbers fail differently: the first still fits a signed 64-bit integer but is
  // refused, the second does not fit at all.
  for (const char* text : {"", "soon", "12x", "-100", "4000000000000000000", "99999999999999999999"}) {
    Prefs::SetString("When", text);
    EXPECT_EQ(Utilities::GetPlayerPrefDateTime("When", fallback), fallback) << text;
  }
}

TEST(UtilitiesTest, CountdownsCountDaysAsHours) {
  // Two days and three hours make 2 * 24 + 3 = 51 hours. Five days would be 120, beyond the two
  // digits, and are shown as 99:00:00. Fractions of a second are cut off, not rounded.
  EXPECT_EQ(Utilities::FormatTime(TimeSpan(2, 3, 4, 5)), "51:04:05");
  EXPECT_EQ(Utilities::FormatTime(TimeSpan::FromDays(5)), "99:00:00");
  EXPECT_EQ(Utilities::FormatTime(TimeSpan::FromSeconds(59.9)), "00:00:59");
}

TEST(UtilitiesTest, ChancesAndWeights) {
  Random::Seed(1);
  int wins = 0;
  // With two winning draws out of 1001, 200,200 tries give 200 * 2 = 400 wins on average. The
  // tolerance of 80 is about four standard deviations, and the fixed seed keeps the result
  // repeatable.
  for (int i = 0; i < 200'200; ++i) wins += Utilities::Chance(1);
  EXPECT_NEAR(wins, 400, 80) << "one per mille wins on two draws of 1001";
  EXPECT_EQ(Utilities::Random(std::vector<float>{0, 1, 0}), 1);
  EXPECT_EQ(Utilities::Random(std::vector<float>{}), -1);
}

}  // namespace
}  // namespace voidlark
