/*
 * Fills the defeat screen with its texts, stars, buttons and rewards, and reports the lost fight.
 * OnEnable does what each showing needs, including one after a revive, while Start holds the work
 * of the first showing, such as subscribing the buttons, paying and adding up the survival waves.
 * Update then counts the score up. With backGarage set, Awake goes straight to OnClick_Back and
 * the other steps return early.
 */
#include "modes/results/level_failed_ui_controller.h"

#include "enemies/move_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/services/analytics.h"
#include "foundation/timer.h"
#include "menus/setup.h"
#include "modes/daily_game_mode_controller.h"
#include "modes/results/level_exit.h"
#include "modes/results/result_rules.h"
#include "online/leaderboards/leaderboard_utils.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "platform/core/random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"
#include "platform/ui/text.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "play/waves/level_difficulty_data.h"
#include "ship/player.h"

namespace voidlark {

namespace {

constexpr std::string_view kHighScorePrefix = "HighScore_";
constexpr std::string_view kEndlessHighScoreKey = "HighScoreEndless";
constexpr std::string_view kBestScoreKey = "BestScoreAll";

// Does nothing when either is unset, so a layout without markers keeps its button where it is.
void MoveToMarker(Ref<SceneObject> button, Ref<SceneObject> marker) {
  if (button && marker) button->SetPosition(marker->position());
}

itemCnt PickedUp() { return Player::instance ? Player::instance->itemCounter : itemCnt{}; }

int WavesReached() { return LevelManagerBase::BaseInstance ? LevelManagerBase::BaseInstance->WaveCount() : 0; }

}  // namespace

void LevelFailedUIController::Describe(Type<LevelFailedUIController>& type) {
  using S = LevelFailedUIController;
  type.Extends<ResultScreen>();
  type.Field("panel_LevelFailedUIController", &S::panel_LevelFailedUIController).Required();
  type.Field("text_Score", &S::text_Score);
  type.Field("text_Time", &S::text_Time);
  type.Field("text_Bonus", &S::text_Bonus);
  type.Field("text_Total", &S::text_Total);
  type.Field("text_HighScore", &S::text_HighScore);
  type.Field("scoreCaptions", &S::scoreCaptions);
  type.Field("pickupCaptions", &S::pickupCaptions);
  type.Field("waveCountBox", &S::waveCountBox);
  type.Field("btn_Garage", &S::btn_Garage);
  type.Field("btn_TakeHeath", &S::btn_TakeHeath).Required();
  type.Field("reviveCaption", &S::reviveCaption);
  type.Field("bossMenuCaption", &S::bossMenuCaption);
  type.Field("videoRevive", &S::videoRevive);
  type.Field("awardCoinValue", &S::awardCoinValue);
  type.Field("wiredPanel", &S::wiredPanel);
  type.Field("treeSlot", &S::treeSlot);
  type.Field("backMenuObject", &S::backMenuObject);
  type.Field("replayObject", &S::replayObject);
  type.Field("garageObject", &S::garageObject);
  type.Field("backMenuObject_pos", &S::backMenuObject_pos);
  type.Field("replayObject_pos", &S::replayObject_pos);
  type.Field("starPanel", &S::starPanel);
  type.Field("messageBox", &S::messageBox);
  type.Field("message_print", &S::message_print);
  type.Field("sendMessage", &S::sendMessage);
  type.Field("survivalDailyGamePanel", &S::survivalDailyGamePanel);
  type.Field("giantDailyGamePanel", &S::giantDailyGamePanel);
  type.Field("winWheel", &S::winWheel);
  type.Field("survivalLeaderboard", &S::survivalLeaderboard);
  type.Method("OnClick_Back", &S::OnClick_Back);
  type.Method("OnClick_Replay", &S::OnClick_Replay);
  type.Method("OnClick_BossMenu", &S::OnClick_BossMenu);
  type.Method("CallBackAfterWatchAds", &S::CallBackAfterWatchAds);
  type.Method("showWinWheel", &S::showWinWheel);
  type.Method("winWheelBackMenu", &S::winWheelBackMenu);
  type.Method("soundClick", &S::soundClick);
}

void LevelFailedUIController::Awake() {
  ResultScreen::Awake();
  enemyHouse = Find("Enemy_House");
  if (backGarage) OnClick_Back();
}

void LevelFailedUIController::OnEnable() {
  if (backGarage) return;
  OfferRevive();
  ShowCounts();
  if (GameStateIs(GameState::PvP) && gameManager) gameManager->hideUIElements();
  ShowMenuHeader(true);
  SetActiveIfPresent(downDoc, true);
  LogDefeat();
  // Start plays the music for the first defeat; this covers a defeat after a revive.
  if (countTakeHeath > 0) Music::playLoseMusic();
}

void LevelFailedUIController::Start() {
  // Comes before the early return, so the way back to the garage also runs at normal speed.
  Time::SetScale(1);
  if (backGarage) return;
  if (GameStateIs(GameState::AdventureScene, GameState::endlessModeScene)) ShowAdviceLayout();
  if (GameStateIs(GameState::EndlessScene) && InSurvival()) RecordSurvivalRun();
  if (GameStateIs(GameState::endlessModeScene)) LogEndlessResult("defeat");
  ShowLabels();

  if (Player::instance) {
    Player::instance->hideActualShip();
    // Kept for Revive, which moves this ship back to its starting place.
    Player_Ingame = Player::instance->object();
  }
  using S = LevelFailedUIController;
  btn_Replay->click.Subscribe(this, &S::OnClick_Replay);
  btn_Back->click.Subscribe(this, &S::OnClick_Back);
  if (btn_Garage) btn_Garage->click.Subscribe(this, &S::OnClick_Garage);
  // The same button opens the boss menu in a boss fight and uses the revive elsewhere; OfferRevive
  // shows the matching caption.
  btn_TakeHeath->click.Subscribe(this, GameStateIs(GameState::BossGame) ? &S::OnClick_BossMenu : &S::OnClick_TakeHeath);
  // giftControl reaches OnClick_Replay through this pointer.
  instance = this;

  if (GameStateIs(GameState::BossGame)) ShowBoss();
  Award();
  if (GameStateIs(GameState::AdventureScene)) RevealStars(LevelManager::AdventureDifficultyIndex(), 0);
  if (GameStateIs(GameState::BossGame) && bossSelector::instance)
    RevealStars(bossSelector::instance->actualBossStars, 0);
  if (GameStateIs(GameState::AdventureScene, GameState::BossGame, GameState::EndlessScene, GameState::endlessModeScene,
                  GameState::PvP))
    Music::playLoseMusic();
  FXSound::stopAllsoundFX();
  // Comes last, once the defeat has been logged and paid: a giant fight needs no press to reach
  // its daily panel.
  if (InGiantBossFight()) OnClick_Back();
}

void LevelFailedUIController::OfferRevive() {
  // Outside boss fights the button and the video are never offered together. On a first defeat a
  // CheckBuyHeath of 1 shows the button, and another value shows the video if ModeMayGoOn agrees;
  // once countTakeHeath is 1, neither appears.
  const bool revive = countTakeHeath == 0 && LevelManager::CheckBuyHeath == 1;
  btn_TakeHeath->object().SetActive(GameStateIs(GameState::BossGame) ? !InGiantBossFight() : revive);
  SetActiveIfPresent(videoRevive, countTakeHeath == 0 && !revive && !GameStateIs(GameState::BossGame) &&
                                      GameManagerBehavior::ModeMayGoOn());
  SetActiveIfPresent(reviveCaption, !GameStateIs(GameState::BossGame));
  SetActiveIfPresent(bossMenuCaption, GameStateIs(GameState::BossGame));
}

// The three tests are separate, not a chain, so one defeat can send more than one event. A defeat
// after a revive is logged again.
void LevelFailedUIController::LogDefeat() {
  const std::string& wave = LevelDifficultyData::LastActiveWave;
  if (GameStateIs(GameState::EndlessScene)) {
    Analytics::Log("Level_finished_Survival", {{"Defeat_wave", wave}, {"Wave_count", std::to_string(WavesReached())}});
  }
  if (LevelManager::instance && LevelManager::AdventureDifficultyIndex() == 0) {
    Analytics::Log("Level_finished_" + Scenes::active_name(), {{"Result", "fail"}, {"Defeat_wave", wave}});
  }
  if (InMultiplayer() && LevelManagerMultiplayer::Instance) {
    const Ref<SceneObject> active = LevelManagerMultiplayer::Instance->ActiveWave();
    // An empty name stands for no active wave.
    Analytics::Log("Level_finished_1vs1", {{"Result", "fail"}, {"Defeat_wave", active ? active->name() : ""}});
  }
}

// The message takes the place of the stars, and the garage button appears while back and replay
// move to their markers.
void LevelFailedUIController::ShowAdviceLayout() {
  if (wiredPanel) wiredPanel->image = treeSlot;
  MoveToMarker(backMenuObject, backMenuObject_pos);
  MoveToMarker(replayObject, replayObject_pos);
  SetActiveIfPresent(garageObject, true);
  SetActiveIfPresent(messageBox, true);
  SetActiveIfPresent(starPanel, false);
  // An empty list leaves the text as it was, since there is nothing to pick from.
  if (message_print && !sendMessage.empty()) message_print->text = Random::Pick(sendMessage);
}

void LevelFailedUIController::ShowLabels() {
  if (GameStateIs(GameState::AdventureScene)) {
    // The index counts from 0: index 4 reads "Level 5".
    text_StageNumber->text = fmt::format("Level {}", setup::adventure_lastIndex + 1);
    text_StageDifficult->text = AdventureModeLabel(LevelManager::AdventureDifficultyIndex());
  } else if (GameStateIs(GameState::EndlessScene)) {
    // Survival and quick battles share EndlessScene, so the title needs a further test; the wave
    // count is shown for both.
    if (InSurvival()) text_StageNumber->text = "Survival";
    if (InQuickBattle()) ShowQuickBattleTitle();
    ShowWaveCount();
  } else if (GameStateIs(GameState::endlessModeScene)) {
    text_StageNumber->text = fmt::format("LEVEL {}", EndlessLevelNumber());
    HideModeLabel();
  } else if (GameStateIs(GameState::BossGame)) {
    text_StageDifficult->text = InGiantBossFight() ? "Giant boss mode" : BossModeName() + " mode";
  } else if (GameStateIs(GameState::PvP)) {
    ShowPvpFormat();
  }
}

void LevelFailedUIController::ShowBoss() {
  SetActiveIfPresent(enemyHouse, false);
  // Logged before the boss is looked up, so the defeat is reported even when FoughtBoss finds
  // none.
  LogBossResult(InGiantBossFight() ? "giant_boss_finished_boss" : "boss_finished_boss", "defeat");
  const Ref<MoveEnemy> boss = FoughtBoss();
  if (!boss) return;
  ShowOpponent(boss->enemyName);
  if (gameManager && gameManager->failedBossName) gameManager->failedBossName->text = boss->enemyName;
}

// In EndlessScene the pickups replace the fixed award. With 40 coins picked up, 40 are paid and
// awardCoinValue is not; with 0 coins and 2 diamonds no coins are paid; with neither, the fixed
// award is. Elsewhere the fixed award alone counts. FixCoinAward and NewAwardSystem each switch
// one of the two halves.
void LevelFailedUIController::Award() {
  const itemCnt picked = PickedUp();
  const bool keeps_pickups = GameStateIs(GameState::EndlessScene);
  if (FixCoinAward && (!keeps_pickups || (picked.coin == 0 && picked.diamond == 0))) PayCoins(awardCoinValue);
  if (NewAwardSystem && keeps_pickups) {
    if (picked.coin > 0) PayCoins(picked.coin);
    // These were stored as they were caught.
    ShowDiamonds(picked.diamond, Pickups::Show);
    ShowGemsAndCards(Pickups::Show);
  }
  RefreshMenuCounters();
}

void LevelFailedUIController::RecordSurvivalRun() {
  const int waves = gameManager ? gameManager->wave : 0;
  Balances::Add(keys::kSurvivalWaves.today, waves);
  Balances::Add(keys::kSurvivalWaves.total, waves);
  if (dailyGameModeController::instance) dailyGameModeController::instance->showAllwaves();
  const auto upload = [this] { UpdateSurvivalRank(); };
  // The leaderboard may not be ready yet, so the upload waits for it. The waves are already stored
  // by then, and UpdateSurvivalRank reads the total only when it runs.
  Timer::InvokeWhen(this, upload, &LeaderboardUtils::Initialized);
}

void LevelFailedUIController::UpdateSurvivalRank() {
  LeaderboardUtils::UpdateBoard(survivalLeaderboard, static_cast<float>(Prefs::GetInt(keys::kSurvivalWaves.total)));
}

// text_Score and text_Time first show the coins and diamonds picked up. Outside survival, Update
// overwrites them with the score and the time as long as there is a gameManager.
void LevelFailedUIController::ShowCounts() {
  const bool counts_waves = InSurvival() || InMultiplayer();
  for (const Ref<SceneObject>& caption : scoreCaptions) caption->SetActive(!InSurvival());
  for (const Ref<SceneObject>& caption : pickupCaptions) caption->SetActive(InSurvival());
  SetActiveIfPresent(waveCountBox, counts_waves);
  // Starts the count afresh, so a defeat after a revive counts up from the beginning again.
  count_up_ = {};
  PrintTo(text_Score, PickedUp().coin);
  PrintTo(text_Time, PickedUp().diamond);
  PrintTo(text_HighScore, counts_waves ? WavesReached() : 0);
}

void LevelFailedUIController::Update() {
  // Survival keeps the coins and diamonds that ShowCounts printed.
  if (backGarage || InSurvival() || !gameManager) return;
  using Phase = ScoreCountUp::Phase;
  const Phase phase = count_up_.Advance(gameManager->score, gameManager->time);
  // Should the counter pass the score, the text stops at the score: 260 against 250 shows 250.
  PrintTo(text_Score, std::min(count_up_.score, gameManager->score));
  PrintTo(text_Time, count_up_.time);
  PrintTo(text_Total, count_up_.total);
  // The comparison relies on the order of Phase: bonus and total stay hidden until Total is
  // reached and remain visible in the phases after it.
  for (const Ref<Text>& label : {text_Bonus, text_Total}) {
    if (label) label->object().SetActive(phase >= Phase::Total);
  }
  if (phase == Phase::Done) ShowHighScore();
}

void LevelFailedUIController::ShowHighScore() {
  if (GameStateIs(GameState::AdventureScene)) {
    PrintTo(text_HighScore, Prefs::GetInt(fmt::format("{}{}", kHighScorePrefix, gameManager->scenesValue)));
  } else if (GameStateIs(GameState::EndlessScene)) {
    // With no stored high score, the score of this run is shown instead.
    PrintTo(text_HighScore, Prefs::GetInt(kEndlessHighScoreKey, gameManager->score));
    Prefs::SetInt(kBestScoreKey, gameManager->score);
  }
}

}  // namespace voidlark
