// What a hit does to the ship: the sustain, lost lives, protection and death.
#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "online/pvp/pvp_game_ui.h"
#include "platform/physics/collider.h"
#include "platform/services/vibration.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_endless.h"
#include "ship/drones/drone.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/shields/shield.h"
#include "ship/ship_data.h"
#include "ship/skin.h"

namespace voidlark {

namespace {

constexpr int kPowerLostWithLife = 3;
constexpr float kBlinkSeconds = 0.01f;
constexpr float kDefeatDelay = 1;

}  // namespace

bool Player::SustainAllowed() const {
  if (!CurrentShip) return false;
  Log::Info("sustain shipData: {}", CurrentShip->shipName);
  // A save zone rules the sustain out for as long as it is unspent.
  return CurrentShip->SustainAllowed() && !saveZone;
}

// `CurrentShip` is used without a test here, so `SustainAllowed`, which checks it, has to be asked
// first.
void Player::Sustain() {
  Log::Info("Activated Sustain");
  Vibration::Vibrate();
  ActivateLifeProtection();
  CurrentShip->OnSustain();
  if (CurrentShip->ActiveSkin) CurrentShip->ActiveSkin->OnSustain();
}

void Player::LoseLife() {
  if (lifeProtect) return;
  const bool endless = GameStateIs(GameState::endlessModeScene);
  // In the endless mode the save zone takes the hit: no life or power is lost, and protection
  // starts at once.
  if (endless && saveZone) {
    saveZone = false;
    SetActiveIfPresent(SaveZone, false);
    return ActivateLifeProtection();
  }
  if (IsAlive()) DropLife();
  if (!endless) return;

  if (LevelManager_Endless::instance) LevelManager_Endless::instance->setLivesUI(Lives);
  Log::Info("Lose Life: {}", Lives);
  // `DropLife` has already hidden the ship and scheduled `ShowPlayer`, which protects it too.
  // Protecting it here covers the moment in between.
  if (IsAlive()) return ActivateLifeProtection();
  object().SetActive(false);
  ShowDeathEffect();
  if (const Ref<GameManagerBehavior> manager = GameManagerBehavior::Instance) {
    manager->gameOver = true;
    manager->Invoke(&GameManagerBehavior::LevelFailedUIController, kDefeatDelay);
  }
}

// The order matters. Lives and power fall first, because the manager and the duel panel are given
// the new values. The lost life is recorded before `Die`, which may upload the run, and the event
// has to be in it.
void Player::DropLife() {
  Time::SetScale(1);
  Log::Info("PVP-Player: Life dropped:{}", Lives);
  --Lives;
  // A level of 7 falls to 4, and a level of 2 stays at the floor of 1.
  SetShipPower(valuegun - kPowerLostWithLife);
  Vibration::Vibrate();
  ShowDeathEffect();
  if (GameManagerBehavior::Instance) GameManagerBehavior::Instance->OnPlayerLifeLost(valuegun);
  RecordLostLife();
  IsAlive() ? HidePlayer() : Die();
}

void Player::ShowDeathEffect() {
  ShowEffect(playerDieEffect, object().position());
  FXSound::StopOwnSource();
  FXSound::Play(&FXSound::PlayerDie1);
}

void Player::Die() {
  Log::Info("PVP-Player: Die, gameover: {}", GameOver());
  if (!GameOver()) {
    object().SetActive(false);
    Shield::DisableActive();
    // Loops over a copy, so the loop stays valid even if `Disable` changes `ActiveDrones`.
    for (const Ref<Drone>& drone : std::vector(Drone::ActiveDrones)) {
      if (drone) drone->Disable();
    }
    if (PvpGameUI::Instance) PvpGameUI::Instance->OnPlayerDead();
  }
  RecordDefeat();
}

void Player::SetTouchable(bool touchable) {
  if (const Ref<CircleCollider> core = GetComponent<CircleCollider>()) core->SetEnabled(touchable);
}

void Player::ActivateLifeProtection() {
  // Remembered apart from the timer, because `ShieldLifeProtection` cancels the timer and still
  // has to honour this time.
  life_protected_until_ = Time::precise_now() + lifeProtectionTime;
  Protect(lifeProtectionTime);
  SetActiveIfPresent(shieldObject, true);
  Log::Info("Activated Life protection");
}

// With a life lost at 10 s, protection is owed until 13 s. A shield asking for 1 second at 11 s
// therefore gets 2, while one asking for 5 gets 5. Once the owed time has passed, the difference
// is negative and the shield's own time counts.
void Player::ShieldLifeProtection(float seconds) {
  Log::Info("ShieldLifeProtection");
  // The end of an earlier protection must not cut this one short, nor may this one cut short what a lost life is owed.
  seconds = std::max(seconds, static_cast<float>(life_protected_until_ - Time::precise_now()));
  CancelInvoke(&Player::DisableLifeProtection);
  SetActiveIfPresent(shieldObject, false);
  Protect(seconds);
}

void Player::Protect(float seconds) {
  lifeProtect = true;
  SetActiveIfPresent(shieldTimerObject, false);
  // With its collider off the ship is not touched at all, while `lifeProtect` stops hits that
  // reach `LoseLife` by another way.
  SetTouchable(false);
  Invoke(&Player::DisableLifeProtection, seconds);
}

void Player::ExtraLifeEnd() { Invoke(&Player::DisableLifeProtection, lifeProtectionTime); }

/// The ship blinks out and back, so that whatever it overlaps by now touches it anew.
void Player::DisableLifeProtection() {
  SetActiveIfPresent(shieldObject, false);
  SetActiveIfPresent(shieldTimerObject, true);
  SetTouchable(true);
  lifeProtect = false;
  // A ship that is already hidden, for instance a dead one, must stay so; going on would let
  // `Reappear` bring it back.
  if (!object().active_self()) return;
  object().SetActive(false);
  Invoke(&Player::Reappear, kBlinkSeconds);
}

void Player::Reappear() {
  Log::Info("Disable Life Protection");
  object().SetActive(true);
}

void Player::OnSaveLife() {
  if (Skin::ActiveSkin) Skin::ActiveSkin->RemoveExtraWeapons();
}

void Player::ShowPlayer() {
  object().SetActive(true);
  SetActiveIfPresent(Body(actualShip), true);  // The defeat screen hides it, and its guns with it.
  ActivateLifeProtection();
}

void Player::HidePlayer() {
  object().SetActive(false);
  // The call has to come due while the ship is hidden, as nothing else here shows it again.
  Invoke(&Player::ShowPlayer, kBlinkSeconds);
}

}  // namespace voidlark
