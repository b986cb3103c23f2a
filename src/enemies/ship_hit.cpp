/*
 * Works out what a hit costs the ship. Callers first check that the level is live and the ship
 * exposed, then use StrikeShip for the usual order of losses or take the single steps themselves.
 * UseSaveZone sets Player::lifeProtect, which makes IsExposedShip turn away further hits.
 */
#include "enemies/ship_hit.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/effects/camera_shake.h"
#include "foundation/game_state.h"
#include "menus/home/deco_in_main.h"
#include "platform/services/vibration.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"
#include "play/save_life_key.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"

namespace voidlark {

// False as well when there is no GameManagerBehavior.
bool LevelIsLive() {
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  return level && !level->gameOver && !level->playerWin;
}

bool ShipHasLives() { return InMultiplayer() || GameStateIs(GameState::endlessModeScene); }

bool IsExposedShip(const SceneObject& toucher) {
  // Tag and name must both match, so another object that merely carries the tag does not count.
  return toucher.HasTag("Player") && toucher.name() == "Player" && !Player::lifeProtect;
}

void StrikeShip(Player& ship, Ref<SceneObject> explosion) {
  ShakeView();
  // The first loss that applies ends the choice, so a ship with sustain keeps its lives and save
  // zone.
  if (ship.SustainAllowed()) {
    ship.Sustain();
  } else if (ShipHasLives()) {
    ship.LoseLife();
  } else if (ship.saveZone) {
    Log::Info("BulletEnemy saveZone");
    UseSaveZone(ship, /*uses_continue=*/true);
  } else {
    WreckShip(ship, explosion);
    Music::stopMusic();
    PlayShipHitSound();
  }
}

void ShakeView() {
  if (cameraShake::instance) cameraShake::instance->ShakeCamera();
}

void UseSaveZone(Player& ship, bool uses_continue) {
  ship.saveZone = false;
  SetActiveIfPresent(ship.SaveZone, false);
  Vibration::Vibrate();
  FXSound::Play(&FXSound::PlayerDie1);
  SetContinueUsed(uses_continue);
  SetActiveIfPresent(ship.shieldObject, true);
  SetActiveIfPresent(ship.shieldTimerObject, false);
  Player::lifeProtect = true;
  ship.ExtraLifeEnd();
}

void WreckShip(Player& ship, Ref<SceneObject> explosion) {
  const Vec3 position = ship.object().position();
  ship.object().SetActive(false);
  if (GameManagerBehavior::Instance) GameManagerBehavior::Instance->LevelFailedUIController();
  ShowEffect(explosion, position);
}

void PlayShipHitSound() {
  FXSound::StopOwnSource();
  FXSound::Play(&FXSound::PlayerDie1);
}

void VibrateIfWanted() {
  // Only the value 1 counts as wanted.
  if (DecoInMain::CheckVibrate == 1) Vibration::Vibrate();
}

}  // namespace voidlark
