#include "enemies/shots/bullet_duoi_player.h"

#include "enemies/ship_hit.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "platform/physics/collider.h"
#include "platform/render/lines.h"
#include "platform/scene/pool.h"
#include "play/level_manager_base.h"
#include "play/save_life_key.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"

namespace voidlark {
namespace {

Vec2 ShipPosition() { return Player::instance->object().position(); }

/// The ship behind a collider, if it can be hit now.
Ref<Player> ExposedShip(Collider& other) {
  return other.object().HasTag("Player") && LevelIsLive() && !Player::lifeProtect ? other.GetComponent<Player>()
                                                                                  : nullptr;
}

/// A hit on a ship without a save zone. True if it cost a life or the level.
bool StrikeBareShip(Player& ship, Ref<SceneObject> explosion) {
  if (ship.SustainAllowed()) {
    ship.Sustain();
    return false;
  }
  if (ShipHasLives()) {
    ShowEffect(explosion, ship.object().position());
    ship.LoseLife();
  } else {
    WreckShip(ship, explosion);
  }
  FXSound::Play(&FXSound::PlayerDie1);
  return true;
}

/// A hit that costs a life in spite of the save zone. False if it ended a duel, which leaves the bullet where it is.
bool StrikeThroughSaveZone(Player& ship, Ref<SceneObject> explosion) {
  // Where lives do not count, losing the last would leave a level with no ship and no result.
  if (!ShipHasLives() && ship.Lives <= 1) {
    UseSaveZone(ship, ContinueUsed());
    return true;
  }
  ShowEffect(explosion, ship.object().position());
  PlayShipHitSound();
  ship.LoseLife();
  if (ShipHasLives() && ship.Lives > 1) return true;
  if (InMultiplayer()) return false;
  ship.saveZone = false;
  SetActiveIfPresent(ship.SaveZone, false);
  return true;
}

}  // namespace

void BulletDuoiPlayer::Describe(Type<BulletDuoiPlayer>& type) {
  type.Field("lifeTimeLeft", &BulletDuoiPlayer::lifeTimeLeft);
  type.Field("speed", &BulletDuoiPlayer::speed);
  type.Field("turnAngle", &BulletDuoiPlayer::turnAngle);
  type.Field("EF_PlayerDie", &BulletDuoiPlayer::EF_PlayerDie);
  type.Field("TimeoutDie", &BulletDuoiPlayer::TimeoutDie);
  type.Field("trail", &BulletDuoiPlayer::trail);
}

void BulletDuoiPlayer::Initialize(float new_speed, float turn, float timeDieBullet) {
  speed = new_speed;
  turnAngle = turn;
  lifeTimeLeft = timeDieBullet;
  if (Player::instance) AlignToDirection(object().position(), ShipPosition());
}

void BulletDuoiPlayer::Update() {
  if (!IsFrozen) {
    if (Player::instance) TurnTowardsWithTime(ShipPosition(), turnAngle);
    object().Translate(object().up() * speed * Time::delta());
    if (trail) trail->time = 0.55f - 0.1f * speed;
  }
  lifeTimeLeft -= Time::delta();
  if (lifeTimeLeft > 0) return;
  Log::Info("Timeout");
  ShowEffect(TimeoutDie, object().position());
  Pool::Return(object());
}

void BulletDuoiPlayer::OnTriggerEnter(Collider& other) {
  if (other.object().HasTag("Shield") && LevelIsLive()) {
    FXSound::Play(&FXSound::PlayerDie1);
    return Spend();
  }
  const Ref<Player> ship = ExposedShip(other);
  if (!ship || GodMode::Invulnerable()) return;

  if (!ship->saveZone) {
    if (StrikeBareShip(*ship, EF_PlayerDie) && ShipHasLives()) Spend();
  } else if (GameStateIs(GameState::AdventureScene)) {
    UseSaveZone(*ship, /*uses_continue=*/false);
    Spend();
  } else if (StrikeThroughSaveZone(*ship, EF_PlayerDie)) {
    Spend();
  }
}

void BulletDuoiPlayer1::Describe(Type<BulletDuoiPlayer1>& type) {
  type.Field("speed", &BulletDuoiPlayer1::speed);
  type.Field("timeDieBullet", &BulletDuoiPlayer1::timeDieBullet);
  type.Field("EF_PlayerDie", &BulletDuoiPlayer1::EF_PlayerDie);
}

void BulletDuoiPlayer1::OnEnable() {
  Projectile::OnEnable();
  timeCount = 0;
}

void BulletDuoiPlayer1::Update() {
  timeCount += Time::delta();
  if (timeCount >= timeDieBullet) return Pool::Return(object());
  const Ref<SceneObject> ship = Find("Player");
  if (IsFrozen || !ship) return;
  const Vec3 endPosition = ship->position();
  object().SetPosition(MoveTowards(object().position(), endPosition, speed * Time::delta()));
  AlignToDirection(object().position(), endPosition);
}

// Unlike the other shots it looks at no shield; but the developer's god mode spares the ship from it too, or a fight
// flown in god mode could still be lost.
void BulletDuoiPlayer1::OnTriggerEnter(Collider& other) {
  const Ref<Player> ship = ExposedShip(other);
  if (!ship || GodMode::Invulnerable()) return;
  if (!ship->saveZone) {
    StrikeBareShip(*ship, EF_PlayerDie);
  } else if (!StrikeThroughSaveZone(*ship, EF_PlayerDie)) {
    return;
  }
  Spend();
}

}  // namespace voidlark
