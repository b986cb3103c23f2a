/*
 * Runs the course of a level, from its first settings to the last wave. Start repeats itself until
 * a ship exists, then resets the counters and lets Ready open the level a moment later. Update
 * counts the play time and judges a duel until gameOver is set. SetWave takes the number of
 * finished waves and leads either to the victory or to a banner, which a routine hides again.
 * stopEnemy and startEnemy are a pair: the first halts the enemies, the sky and the house's
 * animation, and the second resumes what was halted.
 */
#include "play/game_manager_behavior.h"

#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/game_state.h"
#include "foundation/services/review_handler.h"
#include "foundation/timer.h"
#include "modes/boss_selector.h"
#include "online/pvp/pvp_ai_player.h"
#include "online/pvp/pvp_ghost_player.h"
#include "online/pvp/pvp_statistics.h"
#include "platform/animation/animator.h"
#include "platform/scene/if_present.h"
#include "platform/storage/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"
#include "platform/ui/text.h"
#include "play/backdrop.h"
#include "play/level_manager.h"
#include "ship/player.h"
#include "ship/ship_drag_control.h"

namespace voidlark {
namespace {

constexpr float kBannerSeconds = 2;

/// The very first scene, the tutorial, comes before the menu has stored any settings.
void StoreFirstSettings() {
  constexpr std::string_view kFirstOnApp = "FirstOnApp";
  // The mark is set together with the defaults, so later runs leave the player's settings and
  // money alone.
  if (Prefs::GetInt(kFirstOnApp) != 0) return;
  Prefs::SetInt("Music", 1);
  Prefs::SetInt("Sound", 1);
  Prefs::SetInt(kFirstOnApp, 1);
  Prefs::SetInt("Money", 0);
  Prefs::Save();
}

}  // namespace

void bossFailedReward::Describe(Type<bossFailedReward>& type) {
  type.Field("rewardcCoin", &bossFailedReward::rewardcCoin);
  type.Field("rewardDiamond", &bossFailedReward::rewardDiamond);
  type.Field("message", &bossFailedReward::message);
}

void GameManagerBehavior::Describe(Type<GameManagerBehavior>& type) {
  using Self = GameManagerBehavior;
  type.Field("scenesValue", &Self::scenesValue);
  type.Field("waveLabel", &Self::waveLabel);
  type.Field("waveMax", &Self::waveMax);
  type.Field("finalwave", &Self::finalwave);
  type.Field("CoinText", &Self::CoinText);
  type.Field("Level_Infor", &Self::Level_Infor);
  type.Field("powerText", &Self::powerText);
  type.Field("scoreIngame", &Self::scoreIngame);
  type.Field("coinPrint", &Self::coinPrint);
  type.Field("diamondPrint", &Self::diamondPrint);
  type.Field("failedBossName", &Self::failedBossName);
  type.Field("victoryBossName", &Self::victoryBossName);
  type.Field("PauseBtn", &Self::PauseBtn);
  type.Field("survivalTimer", &Self::survivalTimer);
  type.Field("hideUIObjects", &Self::hideUIObjects);
  type.Field("backdrop", &Self::backdrop);
  type.Field("shieldUI", &Self::shieldUI);
  type.Field("shieldAmount", &Self::shieldAmount);
  type.Field("shieldUI_icon", &Self::shieldUI_icon);
  type.Field("shieldUI_text", &Self::shieldUI_text);
  type.Field("activeStateImages", &Self::activeStateImages);
  type.Field("activeFill", &Self::activeFill);
  type.Field("activeBG", &Self::activeBG);
  type.Field("inActiveStateImage", &Self::inActiveStateImage);
  type.Field("ships", &Self::ships);
  type.Field("drones", &Self::drones);
  type.Field("shields", &Self::shields);
  type.Field("panel_Victory", &Self::panel_Victory);
  type.Field("panel_LevelFailedUIController", &Self::panel_LevelFailedUIController);
  type.Field("saveYourLifeUI", &Self::saveYourLifeUI);
  type.Field("loseReward", &Self::loseReward);
  type.Field("aiPlayerPrefab", &Self::aiPlayerPrefab);
  type.Field("ghostPlayerPrefab", &Self::ghostPlayerPrefab);
  type.Method("soundClick", &Self::soundClick);
  type.Method("watchADSaveYourLife", &Self::watchADSaveYourLife);
  type.Method("publicWaitDefeat", &Self::publicWaitDefeat);
}

// A scene counts as a level if a level manager has registered itself there.
bool GameManagerBehavior::IsLevel() { return static_cast<bool>(LevelManagerBase::BaseInstance); }

void GameManagerBehavior::Awake() {
  Instance = this;
  Invoke(&GameManagerBehavior::chkSFX, 0.3f);
}

// A level that was started on its own has none of the kept services.
void GameManagerBehavior::chkSFX() {
  if (!TrackingSceneController::THIS) SetGameState(GameState::HomeScene);
  Music::EnsureExists();
  FXSound::EnsureExists();
}

void GameManagerBehavior::OnEnable() {
  // The time scale is shared by the whole program; a pause or slow motion left over from before
  // would otherwise last into this level.
  Time::SetScale(1);
  if (scenesValue == 0) StoreFirstSettings();
  if (!GameStateIs(GameState::TutorialScene)) Music::PlayBattleLoop();
}

void GameManagerBehavior::Start() {
  if (InMultiplayer()) PvpStatistics::Initialize();
  pauseBtnAvailable = true;
  startEnemy();
  player = Find("Player");
  // Without a ship the whole method runs again a second later. The lines above may thus run
  // several times, those below only once the ship is there.
  if (!Player::instance) return Invoke(&GameManagerBehavior::Start, 1);

  checkLevelFailedUIController = false;
  // In the other modes the label, time, score, power and coins are left as they are.
  if (scenesValue != 0 && GameStateIs(GameState::AdventureScene, GameState::EndlessScene)) {
    if (GameStateIs(GameState::AdventureScene)) {
      PrintTo(Level_Infor, "LEVEL {}", scenesValue);
    } else {
      PrintTo(Level_Infor, "ENDLESS MODE");
    }
    time = 0;
    SetScore(0);
    // Needs the ship, without which SetPower does nothing; the early return above sees to that.
    SetPower(1);
    CoinsEarn = 0;
  }
  if (InMultiplayer()) SetUpDuel();
  if (!GameStateIs(GameState::BossGame) && bossSelector::instance) Destroy(bossSelector::instance->object(), 0.1f);
  if (!ReviewHandler::Instance) ReviewHandler::CreateInstance();
  StartRoutine(Ready());
}

Routine GameManagerBehavior::Ready() {
  co_await Seconds(0.3f);
  IsReady = true;
  // The rest is for adventure levels only, and only as long as no review prompt has been shown.
  if (!GameStateIs(GameState::AdventureScene) || ReviewHandler::ReviewPromptsShown() != 0 || gameOver) co_return;
  // The review prompt is fetched now, to be at hand for the victory screen.
  co_await Seconds(1);
  // Asked again, as the level may have ended during the wait.
  if (gameOver) co_return;
  co_await NextFrame();
  if (ReviewHandler::Instance) ReviewHandler::Instance->RequestInfo();
}

void GameManagerBehavior::Update() {
  // After the end the clock and the coin label stand still, and a duel is judged no more.
  if (gameOver) return;
  if (scenesValue != 0) CountPlayTime();
  if (pvpManager) JudgeDuel();
}

void GameManagerBehavior::OnDestroy() {
  if (PvpStatistics::Instance) PvpStatistics::Instance->Save();
}

void GameManagerBehavior::CountPlayTime() {
  onesecond -= Time::delta();
  // `time` holds whole seconds, and `onesecond` is what remains of the current one. It starts
  // again from a full 1, so even a long frame adds one second at most.
  if (onesecond < 0) {
    onesecond = 1;
    ++time;
  }
  // The flag is read and cleared in one step, so each time it is raised the coins are reset once.
  if (std::exchange(checkLevelFailedUIController, false)) CoinsEarn = 0;
  PrintTo(CoinText, "{}", CoinsEarn);
}

// The number and its label change together; setting the field alone would leave the old score on
// the screen.
void GameManagerBehavior::SetScore(int value) {
  score = value;
  PrintTo(scoreIngame, "{}", score);
}

void GameManagerBehavior::SetPower(int value) {
  const Ref<Player> ship = Player::instance;
  // Without a ship the value is not stored either, since the limits it is shown against are the
  // ship's.
  if (!ship) return;
  power = value;
  // An active power reads as MAX whatever the number is; otherwise 3 of 8 reads "Fire level 3/8".
  if (ship->IsPowerActive || power == ship->FireLevelMax()) {
    PrintTo(powerText, "Fire level MAX");
  } else {
    PrintTo(powerText, "Fire level {0}/{1}", power, ship->FireLevelLimit());
  }
}

void GameManagerBehavior::SetWave(int finished) {
  wave = finished;
  // With a maxwave of 10, SetWave(10) wins, SetWave(9) announces the final wave, and SetWave(3)
  // shows "Wave 4".
  if (wave == maxwave) {
    if (Player::instance) Player::instance->PlayerRetardOff();
    playerWin = true;
    Log::Info("*** Player Win!");
    // In a duel the last wave cleared is not yet the match won: a wingmate may still be flying, and the judge alone
    // tells which result screen follows.
    if (!pvpManager) Invoke(&GameManagerBehavior::Victory, 2);
    return;
  }

  if (wave == maxwave - 1) {
    // The final wave's label takes the place of the counter, which would otherwise show beside it.
    SetActiveIfPresent(waveLabel, false);
    SetActiveIfPresent(waveMax, false);
    SetActiveIfPresent(finalwave, true);
    FXSound::finalWaveScreen();
  } else {
    FXSound::nextWaveScreen();
    ShowWaveBanner();
    if (InSurvival()) powerUpGeneralas();
  }
  // Serves both kinds of banner; a win has returned above and shows none.
  StartRoutine(HideWaveBanner());
}

void GameManagerBehavior::powerUpGeneralas() {
  if (LevelManager::instance) LevelManager::instance->offer.Release();
}

void GameManagerBehavior::ShowWaveBanner() {
  if (!waveLabel) return;
  // Hiding the banner starts its animation afresh.
  const Ref<SceneObject> banner = waveLabel->object().parent();
  SetActiveIfPresent(banner, false);
  PrintTo(waveLabel, "Wave {}", wave + 1);
  SetActiveIfPresent(waveLabel, true);
  // Only endlessModeScene writes the total here. AdventureScene shows the text that SetMaxWave
  // left, and EndlessScene hides it.
  if (GameStateIs(GameState::endlessModeScene)) PrintTo(waveMax, "/{}", maxwave);
  if (GameStateIs(GameState::endlessModeScene, GameState::AdventureScene)) SetActiveIfPresent(waveMax, true);
  if (GameStateIs(GameState::EndlessScene)) SetActiveIfPresent(waveMax, false);
  SetActiveIfPresent(banner, true);
}

Routine GameManagerBehavior::HideWaveBanner() {
  co_await Seconds(kBannerSeconds);
  for (const Ref<Text> label : {waveLabel, finalwave, waveMax}) SetActiveIfPresent(label, false);
  // Taken from the unscaled clock, which slow motion does not stretch. The wave's time thus counts
  // from when the banner goes, not from when it appears.
  waweStartTime = Time::unscaled_now();
}

void GameManagerBehavior::SetMaxWave(int value) {
  maxwave = value;
  if (GameStateIs(GameState::endlessModeScene)) PrintTo(waveLabel, "Wave {}", wave + 1);
  // Survival shows no total, but maxwave is stored all the same, and SetWave compares against it.
  if (InSurvival()) {
    PrintTo(waveMax, "/ ∞ ");
  } else {
    PrintTo(waveMax, "/{}", maxwave);
  }
}

void GameManagerBehavior::stopEnemy() {
  MoveEnemy::isEnemyActive = false;
  // The sky eases toward this pace, so it glides to a halt and does not freeze at once.
  if (backdrop) backdrop->pace = 0;

  const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance;
  if (!house) return;
  const Ref<Animator> sway = house->GetComponent<Animator>();
  // Only an animator that was running is remembered, so startEnemy does not wake one that was off.
  // A second stopEnemy finds it disabled and keeps what the first one stored.
  if (sway && sway->enabled()) {
    halted_sway_ = sway;
    sway->SetEnabled(false);
  }
  // The animator is off by now, so it cannot move the house away again.
  ResetPositionWithoutChildren(house->object());
  if (sway) ResetAnimator(*sway);
}

void GameManagerBehavior::startEnemy() {
  MoveEnemy::isEnemyActive = true;
  if (backdrop) backdrop->pace = 1;
  // The memory is emptied as it is used: a further call, or the one from Start before any halt,
  // finds nothing to enable.
  if (const Ref<Animator> sway = std::exchange(halted_sway_, {})) sway->SetEnabled(true);
}

void GameManagerBehavior::ResetPositionWithoutChildren(SceneObject& target) {
  std::vector<std::pair<Ref<SceneObject>, Vec3>> places;
  // World positions are noted before the parent moves, since the children move along with it. With
  // the parent at (2, 3) and a child at (5, 3), the parent goes to the origin and the child is put
  // back at (5, 3).
  for (const Ref<SceneObject>& child : target.children()) places.emplace_back(child, child->position());
  target.SetPosition(Vec3(0));
  for (const auto& [child, position] : places) child->SetPosition(position);
}

// Called by stopEnemy even if the animator was already off, so the house gives up its pose in
// either case.
void GameManagerBehavior::ResetAnimator(Animator& animator) { animator.Rebind(); }

void GameManagerBehavior::hideUIElements() {
  // The header and the result panels follow a tenth of a second after the listed objects, which go
  // at once.
  Invoke(&GameManagerBehavior::hideUpDocPanel, 0.1f);
  SetAllActive(hideUIObjects, false);
}

void GameManagerBehavior::hideUpDocPanel() {
  if (const Ref<SceneObject> header = Find("HeaderUI")) {
    // Only the first two children are hidden, or fewer if the header has fewer; the header itself
    // stays active.
    for (int i = 0; i < std::min(2, header->child_count()); ++i) header->child(i)->SetActive(false);
  }
  for (const char* panel : {"DownLosePanelPos", "DownWinPanelPos"}) SetActiveIfPresent(Find(panel), false);
}

void GameManagerBehavior::PlayerControllOff() {
  // Not found by type: the ship may have blinked out for this frame.
  if (const Ref<ShipDragControl> control = ComponentOn<ShipDragControl>(player)) control->SetEnabled(false);
}

void GameManagerBehavior::soundClick() { FXSound::Play(&FXSound::ButtonClick); }

}  // namespace voidlark
