// How a level ends: the victory with its fly-out, and the defeat with its offer to continue.
#include "ads/ad_manager.h"
#include "ads/ad_manager_utilities.h"
#include "enemies/shots/enemy_projectile.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/game_state.h"
#include "foundation/services/analytics.h"
#include "modes/results/level_failed_ui_controller.h"
#include "modes/results/play_scenes.h"
#include "modes/results/victory.h"
#include "modes/surv_timer.h"
#include "platform/physics/collider.h"
#include "play/backdrop.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "play/pickups/move_item.h"
#include "play/save_life_key.h"
#include "ship/player.h"
#include "ship/projectiles/bomb_bullet.h"
#include "ship/projectiles/cluster_bomb.h"
#include "ship/projectiles/seeking_bullets.h"
#include "ship/skin.h"

namespace voidlark {
namespace {

// The fly-out, in seconds and units a second: the ship backs off, gathers itself and dashes away.
constexpr float backTime = 0.5f, backFlySpeed = 1.5f;
constexpr float DelayStartFrontFly = 0.05f;
// The dash covers 10.5 * 2 = 21 units, against 1.5 * 0.5 = 0.75 units of backing off.
constexpr float DelayStopFly = 2, frontFlySpeed = 10.5f;
constexpr float kBackdropDash = 8;

/// A survival run with no more seconds left than this is not worth continuing.
constexpr int kLastSurvivalSeconds = 5;

// The trial modes get no offer to continue, and both of their result screens are sent back by code
// as soon as they open.
bool InTrial() { return GameStateIs(GameState::tryShip, GameState::tryDrone, GameState::tryShield); }

// Runs the same pass once for each listed kind. Objects are switched off rather than destroyed, so
// references to them elsewhere stay valid.
template <class... Kinds>
void HideAll() {
  const auto hide = [](const auto& components) {
    for (const auto& component : components) {
      if (component) component->object().SetActive(false);
    }
  };
  (hide(FindAllOfType<Kinds>()), ...);
}

void HideByName(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) SetActiveIfPresent(Find(name), false);
}

/// The result screens show what was picked up themselves.
void HideInventory(bool even_if_empty) {
  // Without even_if_empty, an inventory that holds neither gems nor diamonds stays as it is.
  const Ref<InGameUiInventory> inventory = InGameUiInventory::OfLevel();
  if (inventory && (even_if_empty || inventory->HoldsGemsOrDiamonds())) inventory->HideElements();
}

}  // namespace

// Disarms the scene before the victory sequence starts: enemies stop, the ship loses its tag and
// collider, and shots, shields and weapons go, so that nothing can hurt the ship or be hit by it
// while the sequence runs.
void GameManagerBehavior::Victory() {
  HideInventory(false);
  stopEnemy();
  if (player) {
    player->SetTag("Finish");
    DestroyImmediate(player->GetComponent<CircleCollider>());
  }
  hideBullets();
  HideByName({"ReturnLife(Clone)", "shieldIcon", "retarderUI", "retarderIcon", "bombIcon", "shield"});
  if (Skin::ActiveSkin) Skin::ActiveSkin->RemoveWeapons();
  HideByName({"Glow", "laserBox"});
  SetActiveIfPresent(PauseBtn, false);
  // This flag marks a won level as well. LevelManager::Update checks it, so the field that was
  // just emptied does not count as another beaten wave.
  gameOver = true;
  Log::Info("*** Waiting Victory");
  StartRoutine(WaitVictory());
}

// The flight starts 0.6 seconds in and takes 0.5 + 0.05 + 2 = 2.55 seconds. Modes that watch it
// open the panel after 2.1 seconds, while the ship is still dashing; all others, tryShip included,
// open it after 0.1.
Routine GameManagerBehavior::WaitVictory() {
  using enum GameState;
  pauseBtnAvailable = false;
  // The mode is read before the first wait, so a change of game state during the sequence cannot
  // alter its course.
  const bool watches_fly_out = GameStateIs(AdventureScene, EndlessScene, endlessModeScene);
  const bool flies_out = watches_fly_out || GameStateIs(tryShip);
  const bool trial = InTrial();
  PlayerControllOff();
  co_await Seconds(0.1f);

  if (flies_out) Invoke(&GameManagerBehavior::StartShipFlyOut, 0.5f);
  if (watches_fly_out) co_await Seconds(2);
  for (const Ref<SceneObject>& element : hideUIObjects) SetActiveIfPresent(element, false);
  SetActiveIfPresent(panel_Victory, true);
  SetActiveIfPresent(panel_LevelFailedUIController, false);
  if (!trial || !panel_Victory) co_return;
  if (const auto screen = panel_Victory->GetComponent<voidlark::Victory>()) screen->Wait_OnClick_Back();
}

void GameManagerBehavior::StartShipFlyOut() { StartRoutine(FlyOut()); }

// shipFlyOut is true for the whole flight, and the backdrop races only during the dash. Its pace
// has to be set back to 1 afterwards, since nothing else in the flight restores it.
Routine GameManagerBehavior::FlyOut() {
  shipFlyOut = true;
  if (FXSound::THIS) {
    FXSound::flyShipfx();
  } else {
    Music::PlayLoop(Music::kMenuTrack);
  }
  co_await FlyShip(-backFlySpeed, backTime);
  co_await Seconds(DelayStartFrontFly);
  if (backdrop) backdrop->pace = kBackdropDash;
  co_await FlyShip(frontFlySpeed, DelayStopFly);
  if (backdrop) backdrop->pace = 1;
  shipFlyOut = false;
}

// Moves the ship along y, backwards for a negative speed. If the ship vanishes on the way, the
// routine still takes its full time, so the steps of FlyOut keep their timing.
Routine GameManagerBehavior::FlyShip(float speed, float seconds) {
  for (float left = seconds; left > 0; left -= Time::delta()) {
    // The last step is cut to the time left, so that a long frame does not overshoot: at a steady
    // 0.2 seconds a frame, 0.5 seconds are flown as 0.2, 0.2 and 0.1.
    if (player) player->Translate({0, speed * std::min(left, Time::delta())});
    co_await NextFrame();
  }
}

void GameManagerBehavior::hideBullets() {
  HideAll<bombBullet, HomingBullet, ClusterBomb, MoveItem, EnemyProjectile>();
  // Whatever else could hurt, such as the bullets of a boss's patterns.
  const Layer hostile = Layer::Named("enemyBullet");
  for (const Ref<Collider>& collider : FindAllOfType<Collider>()) {
    if (collider && collider->object().layer() == hostile) collider->object().SetActive(false);
  }
}

// Takes one of three ways: a trial goes to InvokeFailedWithoutUI, a loss that can be continued
// gets the offer after a delay, and any other goes to the defeat screen. Only the last stops the
// enemies here; the offer freezes time instead.
void GameManagerBehavior::LevelFailedUIController() {
  if (playerWin) return;
  HideInventory(GameStateIs(GameState::PvP, GameState::EndlessScene));
  Music::stopMusic();
  gameOver = true;
  checkLevelFailedUIController = true;

  if (InTrial()) {
    Log::Info("<color=red> LOSE : GAMESTATE {}</color>", EnumName(CurrentGameState()));
    StartRoutine(InvokeFailedWithoutUI());
  } else if (MayContinue()) {
    Invoke(&GameManagerBehavior::showSaveLifeUI, 1);
  } else {
    SetActiveIfPresent(saveYourLifeUI, false);
    stopEnemy();
    WaitDefeat();
  }
}

// The limit on survival is strict: with 5 seconds left the run is over, with 6 it may go on. A
// quick battle shares the EndlessScene state but has no such limit.
bool GameManagerBehavior::ModeMayGoOn() {
  using enum GameState;
  const bool mode_allows =
      GameStateIs(AdventureScene, BossGame, endlessModeScene) ||
      (GameStateIs(EndlessScene) && (InQuickBattle() || survTimer::actualTime > kLastSurvivalSeconds));
  return mode_allows && !PreGameStateIs(TutorialScene);
}

// The offer is made only if it can be paid for, by a rewarded ad or at least one diamond, and only
// while ContinueUsed is unset. Without a panel to show there is no offer either.
bool GameManagerBehavior::MayContinue() const {
  return saveYourLifeUI && ModeMayGoOn() && !ContinueUsed() &&
         (AdManagerUtilities::CanShowRewardedCustomOrder() || Balances::Diamonds() >= 1);
}

void GameManagerBehavior::showSaveLifeUI() {
  SetActiveIfPresent(saveYourLifeUI, true);
  Time::SetScale(0);
  if (Player::instance) Player::instance->OnSaveLife();
}

// The continue is marked as used first, so the next loss leads to the defeat screen. Clearing
// gameOver lets LevelManager::Update count beaten waves again.
void GameManagerBehavior::watchADSaveYourLife() {
  SetContinueUsed(true);
  Music::playMusic();
  const Ref<Player> ship = Player::instance;
  if (ship) ship->ShowPlayer();
  gameOver = false;
  if (PlayScenes::instance) PlayScenes::instance->PauseGame();
  Analytics::Log("save_life_video");
  // In a boss fight the ship returns at the highest fire level it may have; in other modes its
  // power is not touched here.
  if (ship && GameStateIs(GameState::BossGame)) ship->SetShipPower(ship->FireLevelLimit());
}

void GameManagerBehavior::WaitDefeat() { StartRoutine(WaitDefeatRoutine(1)); }

Routine GameManagerBehavior::WaitDefeatRoutine(float waitTime) {
  // A duel's verdict can call WaitDefeat without passing through LevelFailedUIController, so the
  // inventory is hidden here too.
  if (GameStateIs(GameState::PvP)) HideInventory(true);
  co_await Seconds(waitTime);
  ShowDefeatPanel();
}

// Shows an interstitial if one is ready, then opens the defeat screen and at once triggers its way
// back. A missing ad only shortens the wait.
Routine GameManagerBehavior::InvokeFailedWithoutUI() {
  constexpr int kTrialAdUnit = 0;
  co_await Seconds(2);
  const Ref<AdManager> ads = AdManager::Instance;
  if (AdManager::AdsReady() && ads && ads->CanShowExtraAdmobInterstitial(kTrialAdUnit)) {
    ads->ShowExtraAdmobInterstitial(kTrialAdUnit);
    // The pause gives the ad time to report itself as showing; otherwise the loop below could end
    // before it has begun. The loop checks the manager in each frame, as it may disappear
    // meanwhile.
    co_await Seconds(0.5f);
    while (ads && ads->isShowingAd) co_await NextFrame();
    co_await NextFrame();
  }
  ShowDefeatPanel();
  if (!panel_LevelFailedUIController) co_return;
  if (const auto screen = panel_LevelFailedUIController->GetComponent<voidlark::LevelFailedUIController>()) {
    screen->OnClick_Back();
  }
}

// Every defeat ends here. Resetting ContinueUsed makes the offer available again for the next
// attempt.
void GameManagerBehavior::ShowDefeatPanel() {
  SetActiveIfPresent(panel_LevelFailedUIController, true);
  SetActiveIfPresent(panel_Victory, false);
  SetActiveIfPresent(PauseBtn, false);
  SetContinueUsed(false);
}

}  // namespace voidlark
