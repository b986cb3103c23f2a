// What a win pays, and the stars that it earns.
#include "economy/grants.h"
#include "enemies/move_enemy.h"
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "menus/setup.h"
#include "modes/boss_timers.h"
#include "modes/bosses/boss_prize.h"
#include "modes/results/adventure_stars.h"
#include "modes/results/level_exit.h"
#include "modes/results/result_rules.h"
#include "modes/results/victory.h"
#include "play/level_manager.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "ship/player.h"

namespace voidlark {

namespace {

constexpr float kSecondsBetweenStars = 1;
constexpr float kEndlessPrizeScale = 1.6f;

}  // namespace

// Pays by the current state, so at most one of these runs; a win in another state pays nothing
// here.
void Victory::AWARD_STAR() {
  if (GameStateIs(GameState::AdventureScene)) AwardAdventure();
  if (GameStateIs(GameState::BossGame)) AwardBoss();
  if (GameStateIs(GameState::PvP)) AwardPvp();
  if (GameStateIs(GameState::EndlessScene, GameState::endlessModeScene)) AwardWaveRun();
}

// The star count is read first, and StarADD shows what StarsAfterAdventureWin makes of it. Coins
// are the level's reward, worked out unless FixCoinAward keeps the authored amount, plus those
// picked up in flight: 300 and 45 pay 345.
void Victory::AwardAdventure() {
  const int level = setup::adventure_lastIndex;
  const int stars = Prefs::GetInt(keys::LevelStars(level));
  if (!FixCoinAward) rewardCoins = LevelManager::AdventureWinCoins(level);
  PayCoins(rewardCoins + (Player::instance ? Player::instance->itemCounter.coin : 0));
  AwardPickups();

  setup::adventure_levelValue = keys::LevelStars(level);
  // A count rather than an index: winning the level at index 4 stores 5.
  setup::adventure_levelCompletted = level + 1;
  StorePendingStar(level);
  StarADD(StarsAfterAdventureWin(stars));
}

void Victory::AwardBoss() {
  const Ref<MoveEnemy> boss = FoughtBoss();
  // No boss means no prize, stars or cooldown, only the pickups.
  if (!boss) return AwardPickups();
  bossSelector& selector = *bossSelector::instance;
  const auto [item, value] = PrizeOf(*boss, selector.actualBossMode);
  Grants::Grant(item, value);
  // The prize's enum value is the index into `itemTextures`, so the two must stay in the same
  // order.
  ShowAward(bossModeAward, std::to_string(value),
            Grants::GetArrayElement(selector.itemTextures, static_cast<int>(item)));
  AwardPickups();

  const std::string stars_key = BossStarsKey(boss->unLockID);
  // An empty result means that this win changes no stars, so neither the count nor a cooldown is
  // stored; a cooldown that already runs is not begun anew.
  if (const auto stars = StarsAfterBossWin(Prefs::GetInt(stars_key), selector.actualBossMode)) {
    Balances::Set(stars_key, *stars);
    const std::string cooldown = BossCooldownName(boss->unLockID, selector.actualBossMode);
    if (!chkAktiveBossTimer(cooldown)) BossTimers::saveBossTimer(cooldown);
  }
  // Read back from the store, so the stars show whether or not this win raised them.
  StarADD(Prefs::GetInt(stars_key));
}

bool Victory::chkAktiveBossTimer(const std::string& name) {
  // Without a stored `_Year` key there is no timer to read, and loadBossTimer is not called.
  return Prefs::HasKey(name + "_Year") && BossTimers::loadBossTimer(name);
}

void Victory::AwardPvp() {
  if (NewAwardSystem && FixCoinAward) PayCoins(rewardCoins);
  AwardPickups();
}

/// Survival, the quick battle and the endless mode. A prize is paid as it is shown, in the frame that stores the
/// level as done, so that closing the game on this screen neither loses it nor lets it be won twice.
void Victory::AwardWaveRun() {
  const auto pay = [this](const std::vector<RewardEntry>& prizes, float scale) {
    for (const RewardEntry& prize : prizes) ShowAward(bossModeAward, std::to_string(prize.amount), prize.icon, scale);
    Grants::Grant(prizes);
  };
  if (GameStateIs(GameState::endlessModeScene)) {
    pay(setup::actualEndlessModeReward, kEndlessPrizeScale);
    LogEndlessResult("win");
    StarADD(1);
  } else if (InQuickBattle()) {
    pay(setup::actualQuickBattleReward, 1);
  }
  // After the tutorial the prizes above are still paid, but neither the fixed coins nor the
  // pickups.
  if (PreGameStateIs(GameState::TutorialScene)) return;
  if (NewAwardSystem && FixCoinAward) Grants::setCoins(rewardCoins);
  AwardPickups();
}

void Victory::AwardPickups() {
  const Ref<InGameUiInventory> inventory = Inventory();
  if (!NewAwardSystem || !inventory) return;
  // Survival and the quick battle store each pickup as it is caught.
  const Pickups handling = GameStateIs(GameState::EndlessScene) ? Pickups::Show : Pickups::ShowAndPay;
  ShowDiamonds(inventory->pickupDiamondNumber, handling);
  ShowGemsAndCards(handling);
}

// The effect is kept so that the ways out can hide it before another panel opens.
void Victory::StarADD(int stars) { curEpicVfxStar = RevealStars(stars, kSecondsBetweenStars); }

}  // namespace voidlark
