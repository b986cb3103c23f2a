/*
 * Plays endless and survival runs in a real level, and checks the power-up offers and the damage
 * count of the giant events. Enter sets the state before it loads the mode's scene; ClearUpTo then
 * destroys enemies frame by frame, so that waves finish without a fight. Its record of the last
 * counted wave lives in the fixture, so a run can be split over two calls without listing a wave
 * twice.
 */
#include <set>

#include "enemies/move_enemy.h"
#include "foundation/balances.h"
#include "modes/bosses/giant_boss_manager.h"
#include "modes/surv_timer.h"
#include "online/clock/server_clock.h"
#include "play/boosters/press_button.h"
#include "play/level_manager_endless.h"
#include "play/pickups/move_item.h"
#include "play/waves/level_difficulty_data.h"
#include "ship/shields/shield.h"
#include "support/level_test.h"

namespace voidlark {
namespace {

class ModesTest : public LevelTest {
 protected:
  void Enter(const char* scene, GameState state) {
    SetGameState(state, GameState::HomeScene);
    Scenes::Load(scene);
    Play(0.5f);
  }

  /// Takes every enemy away as it comes, until that many waves are finished. Returns the waves that were shown.
  std::vector<std::string> ClearUpTo(int finished) {
    std::vector<std::string> shown;
    // The cap on frames lets a run that stalls end in a failed expectation instead of a test that
    // hangs.
    for (int frame = 0; level().wave < finished && frame < 60'000; ++frame) {
      const auto enemies = FindAllOfType<MoveEnemy>();
      // A wave's enemies may come over many frames, so its name is taken when the first of them is
      // seen.
      if (!enemies.empty() && level().wave != counted_wave_) {
        counted_wave_ = level().wave;
        shown.push_back(LevelDifficultyData::LastActiveWave);
      }
      for (const Ref<MoveEnemy>& enemy : enemies) Destroy(enemy->object());
      Player::lifeProtect = true;
      Frames(1);
    }
    return shown;
  }

  // No wave has the number -1, so wave 0 is counted too.
  int counted_wave_ = -1;
};

TEST_F(ModesTest, AnEndlessRunSurvivesAContinueBetweenWavesAndIsWonOnce) {
  Enter("endlessBattle", GameState::endlessModeScene);
  Waves& run = LevelManager_Endless::instance->Levels[0];
  run.waveCount = 9;
  run.HealtMultiply = 1.2f;
  run.Max_HealtMultiply = 2;
  level().SetMaxWave(9);

  std::vector<std::string> shown = ClearUpTo(1);
  // The run stays lost for five seconds and is then taken up again. The wave must still be 1: the
  // break neither finishes nor skips one.
  level().gameOver = true;
  Play(5);
  level().gameOver = false;
  Play(0.2f);
  EXPECT_EQ(level().wave, 1);

  std::ranges::copy(ClearUpTo(9), std::back_inserter(shown));
  // The set drops repeated names, so nine entries mean that the waves before and after the break
  // were all different.
  ASSERT_EQ(std::set(shown.begin(), shown.end()).size(), 9u);
  EXPECT_TRUE(shown[7].starts_with("boss_"));
  EXPECT_TRUE(level().playerWin);
  EXPECT_EQ(LevelManager_Endless::instance->surv_HealtMultiply, 2);
  Play(1.5f);
  EXPECT_EQ(LevelManager_Endless::instance->WaveCount(), 9);
}

TEST_F(ModesTest, SurvivalBringsABossThatIsOpenAndEndsWithItsCountdown) {
  Enter("survivalBattle", GameState::EndlessScene);
  const std::vector<std::string> shown = ClearUpTo(8);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_TRUE(shown[7] == "boss_1" || shown[7] == "boss_2") << shown[7];
  EXPECT_FALSE(level().gameOver);

  // The countdown gets one second: after half of it the run goes on, after one and a half it is
  // over.
  survTimer::instance->Restart(1);
  Play(0.5f);
  EXPECT_FALSE(level().gameOver);
  Play(1);
  EXPECT_TRUE(level().gameOver);
}

TEST_F(ModesTest, InSurvivalAShieldMustBeCaughtBeforeItCanBeRaised) {
  Enter("survivalBattle", GameState::EndlessScene);
  EXPECT_FALSE(MoveItem::findIcon("shieldIcon"));
  // The pickup starts and ends at the ship's own position, so the ship catches it without
  // steering.
  MoveItem::Release(LoadTemplate("pickups/shield"), ship().object().position(), ship().object().position());
  Play(0.2f);
  EXPECT_FALSE(Shield::ActiveShield);
  MoveItem::findIcon("shieldIcon")->GetComponent<pressButton>()->Use();
  Play(0.2f);
  EXPECT_TRUE(Shield::ActiveShield);
}

TEST_F(ModesTest, OffersVaryAsFarAsTheirPoolsAllow) {
  const auto pool = [](std::initializer_list<const char*> names) {
    PowerUpOffer::Pool objects;
    for (const char* name : names) objects.push_back(SceneObject::Create(name));
    return objects;
  };
  PowerUpOffer offer{pool({"gun", "bomb", "coin"}), pool({"gun", "bomb", "coin"}), pool({"ship", "drone"}),
                     pool({"gem"})};
  // At this rate both of the first two draws bring the gem, and none of the later draws checked
  // below does, though the rate stays the same.
  offer.Rare_item_rate = 100;
  for (int rare = 0; rare < 2; ++rare) EXPECT_EQ(offer.Draw()[0]->name(), "gem");
  for (PowerUpOffer::Pool last = offer.Draw(); const int round : {1, 2, 3, 4, 5, 6, 7, 8}) {
    const PowerUpOffer::Pool next = offer.Draw();
    EXPECT_NE(next[0]->name(), "gem");
    EXPECT_NE(next[0]->name(), next[1]->name());
    // After gun and bomb, for example, the first two slots may show bomb and coin, but not gun and
    // coin. The third pool has two names, so these must alternate.
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(next[slot]->name(), last[slot]->name()) << round;
    last = next;
  }

  // With a single name for two slots, repeating it is better than leaving one empty. A slot whose
  // pool is empty stays null.
  PowerUpOffer cramped{pool({"gun"}), pool({"gun"}), {}, {}};
  const PowerUpOffer::Pool repeat = cramped.Draw();
  EXPECT_TRUE(repeat[0] && repeat[1] && !repeat[2]);
}

TEST_F(ModesTest, EachGiantEventCountsItsOwnDamage) {
  const Ref<giantBossManager> calendar =
      Instantiate(LoadTemplate("modes/giant_calendar"))->GetComponent<giantBossManager>();
  // Starts from 500 points of damage and returns what is left once the calendar has seen the date:
  // 0 if a new event began, 500 otherwise.
  const auto damage_on = [&](DateTime date) {
    Balances::Set(keys::kGiantBossDamage, 500);
    ServerClock::OnGetServerTime(date);
    calendar->initweekData();
    return Balances::Of(keys::kGiantBossDamage);
  };
  // The Saturday of the cycle's twelfth week, whose tag contains that of the second.
  const DateTime saturday = DateTime().AddDays(7 * (12 * 8800 + 11) + 5.5);
  EXPECT_EQ(damage_on(saturday), 0);
  EXPECT_EQ(Prefs::GetString(keys::kGiantBossPreEvent), "12_Saturday");
  EXPECT_EQ(calendar->actualBoss, 2);
  EXPECT_EQ(damage_on(saturday.AddHours(11)), 500);
  EXPECT_EQ(damage_on(saturday.AddDays(2)), 500);
  // Two weeks on is the second week of the next cycle. Its tag must be compared as a whole: looked
  // up within "12_Saturday", it would pass for the same event and keep the 500.
  EXPECT_EQ(damage_on(saturday.AddDays(14)), 0);
  EXPECT_EQ(calendar->actualBoss, 1);
  // The server time is static, so it is cleared lest later tests run on this calendar's date.
  ServerClock::LastUpdatedServerTime = {};
}

}  // namespace
}  // namespace voidlark
