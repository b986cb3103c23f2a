/*
 * Drives a level as a loop: InternalStart sets up the wave counts and starts FirstTurn, Update
 * watches for an empty field, OnWaveCleared reports the beaten wave to the game manager, and
 * BetweenWaves brings the next one after a breather. Waves come either from the list of the
 * current difficulty, indexed by level_current, or, in the quick battle and survival, from drawn
 * pools. changing_wave_ ties the loop together: it is raised when a wave ends and lowered once the
 * next is shown, so that the empty field in between is not counted twice.
 */
#include "play/level_manager.h"

#include "enemies/formation/chicken_control.h"
#include "enemies/house/random_bullet_enemy.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "foundation/services/database.h"
#include "menus/setup.h"
#include "modes/boss_selector.h"
#include "modes/surv_timer.h"
#include "platform/input/input.h"
#include "platform/scene/if_present.h"
#include "platform/ui/text.h"
#include "play/game_manager_behavior.h"
#include "play/save_life_key.h"
#include "play/waves/level_difficulty_data.h"

namespace voidlark {

// The names are strings of their own, so renaming a member does not change the name under which it
// is registered.
void LevelManager::Describe(Type<LevelManager>& type) {
  type.Field("GlobalShieldSystem", &LevelManager::GlobalShieldSystem);
  type.Field("GlobalStageSystem", &LevelManager::GlobalStageSystem);
  type.Field("isBossMode", &LevelManager::isBossMode);
  type.Field("isQuickBattle", &LevelManager::isQuickBattle);
  type.Field("isSurvivalBattle", &LevelManager::isSurvivalBattle);
  type.Field("normalDifficultyData", &LevelManager::normalDifficultyData);
  type.Field("hardDifficultyData", &LevelManager::hardDifficultyData);
  type.Field("insaneDifficultyData", &LevelManager::insaneDifficultyData);
  type.Field("surv_SpeedMultiply", &LevelManager::surv_SpeedMultiply);
  type.Field("surv_HealtMultiply", &LevelManager::surv_HealtMultiply);
  type.Field("lowLevels", &LevelManager::lowLevels);
  type.Field("medLevels", &LevelManager::medLevels);
  type.Field("highLevels", &LevelManager::highLevels);
  type.Field("bossLevels", &LevelManager::bossLevels);
  type.Field("surv_lowLevels", &LevelManager::surv_lowLevels);
  type.Field("surv_medLevels", &LevelManager::surv_medLevels);
  type.Field("surv_highLevels", &LevelManager::surv_highLevels);
  type.Field("surv_bossLevels", &LevelManager::surv_bossLevels);
  type.Field("lowLevelTimer", &LevelManager::lowLevelTimer);
  type.Field("medLevelTimer", &LevelManager::medLevelTimer);
  type.Field("highLevelTimer", &LevelManager::highLevelTimer);
  type.Field("bossLevelTimer", &LevelManager::bossLevelTimer);
  type.Field("surv_DefaulTime", &LevelManager::surv_DefaulTime);
  type.Field("LowPoolWaveLimit", &LevelManager::LowPoolWaveLimit);
  type.Field("MidPoolWaveLimit", &LevelManager::MidPoolWaveLimit);
  type.Field("offer", &LevelManager::offer);
}

int LevelManager::CurrentWaveIndex() const { return gameManager ? gameManager->wave : 0; }

int LevelManager::AdventureLevelIndex() { return setup::adventure_lastIndex; }

int LevelManager::AdventureDifficultyIndex() { return Prefs::GetInt(keys::LevelStars(AdventureLevelIndex())); }

int LevelManager::bossDifficultyIndex() { return bossSelector::actualBossDificulty; }

// Adventure difficulties 2 and 3 share the insane list, so a level with three stars is replayed at
// its hardest. In boss mode only 1 and 2 are special, and every other value, 3 included, gives the
// normal list. An adventure value such as 4 gives null, which callers must check.
Ref<LevelDifficultyData> LevelManager::CurrentDifficultyData() const {
  const int difficulty = isBossMode ? bossDifficultyIndex() : AdventureDifficultyIndex();
  if (difficulty == 1) return hardDifficultyData;
  if (difficulty == 2 || (difficulty == 3 && !isBossMode)) return insaneDifficultyData;
  return difficulty == 0 || isBossMode ? normalDifficultyData : nullptr;
}

// Grows linearly from the base: with a base of 100 and an increase of 10, index 0 pays 100 and
// index 3 pays 130.
int LevelManager::GetAdventureReward(int levelIndex) {
  if (!Database::Initialized()) {
    Log::Error("Can not get adventure reward: Database not initialized!");
    return 0;
  }
  return Database::GetInt(Database::KeyAdvBaseReward) + levelIndex * Database::GetInt(Database::KeyAdvIncreaseReward);
}

// Three stars pay the fixed amount without consulting the database, so that reward is known even
// before the remote values are.
int LevelManager::AdventureWinCoins(int levelIndex) {
  constexpr int kMastered = 3;
  return Prefs::GetInt(keys::LevelStars(levelIndex)) == kMastered ? kMasteredLevelCoins
                                                                  : GetAdventureReward(levelIndex);
}

void LevelManager::InternalAwake() { gameManager = FindComponent<GameManagerBehavior>("GameManager"); }

void LevelManager::InternalOnEnable() {
  instance = this;
  // A continue used in an earlier level must not block the offer in this one.
  SetContinueUsed(false);
}

void LevelManager::InternalStart() {
  if (setup::instance) setup::instance->delTextureRenders();
  // The authored growth moves into the private member and the public one restarts as a factor: 1.1
  // becomes a growth of 1.1 and a factor of 1. This may run only once per instance, as a second
  // run would take the factor for the growth.
  speedMultyply = std::exchange(surv_SpeedMultiply, 1.f);
  healthMultyply = std::exchange(surv_HealtMultiply, 1.f);

  if (const Ref<survTimer> countdown = survTimer::instance; countdown && isSurvivalBattle) {
    countdown->SetEnabled(false);
    if (countdown->timerPrint) countdown->timerPrint->text.clear();
  }
  if (DrawsWaves()) {
    DrawFirstWave();
  } else if (const Ref<LevelDifficultyData> list = CurrentDifficultyData(); list && gameManager) {
    // SetWave announces either the next wave or the victory, so the total has to be in place
    // before it is called.
    gameManager->SetMaxWave(static_cast<int>(list->waves.size()));
    gameManager->SetWave(0);
    list->PrepareCopies();
  }
  if (!GameStateIs(GameState::TutorialScene)) startFirstTurn();
}

void LevelManager::startFirstTurn() { StartRoutine(FirstTurn()); }

// Drawn waves get their banner after one second and appear when the breather is over,
// kBreatherSeconds in all. The tutorial's first wave comes without a wait, because the tutorial
// chooses the moment itself by calling startFirstTurn.
Routine LevelManager::FirstTurn() {
  if (DrawsWaves()) {
    co_await Seconds(1);
    gameManager->SetWave(waveCount);
    co_await Seconds(kBreatherSeconds - 1);
    ShowFirstDrawnWave();
  } else {
    if (!GameStateIs(GameState::TutorialScene)) co_await Seconds(kBreatherSeconds);
    ShowListedWave();
  }
}

void LevelManager::Update() {
  waveTimePassed += Time::delta();
  HandleDeveloperKeys();
  // A level that is lost cannot be won as well by the shots still in flight.
  if (!changing_wave_ && gameManager && !gameManager->gameOver && FieldIsClear()) OnWaveCleared();
}

// Reports the wave that just ended; the next one is left to BetweenWaves.
void LevelManager::OnWaveCleared() {
  // Update runs every frame and the field stays empty during the breather, so without this flag
  // the same wave would be counted again and again.
  changing_wave_ = true;
  if (isQuickBattle) {
    QuickBattleUpdate();
  } else if (isSurvivalBattle) {
    SurvivalUpdate();
  } else {
    // level_current is still the index of the beaten wave, so the number finished is one more:
    // index 0 reports 1.
    gameManager->SetWave(level_current + 1);
  }
  // After the last wave no routine starts and changing_wave_ stays true, which ends the loop. With
  // 5 waves, beating index 4 makes wave 5, and 5 < 5 fails.
  if (gameManager->wave < gameManager->MaxWave()) StartRoutine(BetweenWaves());
  EndWave();
  if (RandomBulletEnemy::instance) RandomBulletEnemy::instance->firstShotReset();
}

Routine LevelManager::BetweenWaves() {
  co_await Seconds(kBreatherSeconds);
  if (isQuickBattle) {
    QuickBattleNextLevel();
  } else if (isSurvivalBattle) {
    SurvivalNextLevel();
  } else {
    ++level_current;
    ShowListedWave();
  }
  // Lowered only after the next wave was shown; any earlier, Update could take the empty field for
  // another victory.
  changing_wave_ = false;
}

void LevelManager::ShowListedWave() {
  const Ref<LevelDifficultyData> list = CurrentDifficultyData();
  if (!list) return;
  // Reset before the wave is activated, so that a wave which reports its spawning as finished
  // during activation is not overwritten.
  spawnedAll = false;
  list->ActivateWave(level_current);
  ShowWaveName(LevelDifficultyData::LastActiveWave);
}

void LevelManager::HandleDeveloperKeys() {
  if (DeveloperKeyPressed(Key::Space)) {
    const auto first_tagged = [](std::string_view tag) {
      const Ref<SceneObject> found = FindWithTag(tag);
      return found ? found->name() : "";
    };
    Log::Info("count: {:d} spawnedAll:{} Enemy:{}  Boss:{}", changing_wave_, spawnedAll, first_tagged("enemy"),
              first_tagged("boss"));
  }
  if (DeveloperKeyPressed(Key::U)) {
    // The post-increment logs the count from before the step: at 3 it prints 3 and leaves 4.
    // waveCount moves along to keep the two in step, and the D key does the reverse.
    Log::Info("Battle count +1: {}", battleCnt++);
    ++waveCount;
  }
  if (DeveloperKeyPressed(Key::D)) {
    Log::Info("Battle count -1: {}", battleCnt--);
    --waveCount;
  }
  if (DeveloperKeyPressed(Key::F)) Log::Info("Finished Battle count +1: {}", finishedLevel++);
}

}  // namespace voidlark
