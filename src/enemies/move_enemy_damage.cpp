/*
 * Handles what hurts an enemy and what an enemy does to the ship. Health goes down in `Damage`
 * alone, which shows the hit, runs the death and then tells the listeners. A contact leaves health
 * untouched: it makes sparks and, if the ship itself was touched, costs the ship a life or some
 * other protection. Flags for explosions already shown are shared by these routes, so that one
 * enemy's explosion is not repeated. A splitting meteor throws its fragments when it is destroyed,
 * whichever way that came about.
 */
#include "enemies/bosses/health_bar.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "enemies/ship_hit.h"
#include "enemies/shots/bullet_enemy.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/cheats.h"
#include "foundation/effects/lifetime.h"
#include "foundation/game_state.h"
#include "foundation/profile_keys.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "platform/storage/prefs.h"
#include "play/game_manager_behavior.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/projectiles/bullet_behavior.h"

namespace voidlark {
namespace {

constexpr float kDeadHealth = -1000;
/// Under a beam it would otherwise stay white.
constexpr float kFlashPause = 0.14f;
/// A boss is large and hit all the time: at full strength it would strobe.
constexpr float kBossFlash = 0.22f;
/// Fragments fly at points on the lower half of a circle of this radius around the middle of the screen.
constexpr float kFragmentReach = 7;

}  // namespace

void MoveEnemy::Damage(float damage, bool animate) {
  Heath -= damage;
  // Adds the full hit, overkill included: a boss with 5 health left that takes 20 adds 20.
  if (isBoss) giantBossHealth += damage;
  ReportBossHealth();  // Beams and blasts hurt without a contact.
  ShowHit(animate);
  if (Heath < 1) Die();
  // After a killing hit, listeners may find the enemy already inactive.
  OnDamage(this);
}

void MoveEnemy::ShowHit(bool animate) {
  // Hits at 0, 0.05, 0.1 and 0.15 s flash at 0 and 0.15. The animator's trigger below is not held
  // back.
  if (Time::now() >= next_flash_) {
    next_flash_ = Time::now() + kFlashPause;
    Sprite::FlashAll(object(), isBoss ? kBossFlash : 1);
  }
  if (!animate) return;
  if (const Ref<Animator> animator = object().GetComponentInChildren<Animator>()) animator->SetTrigger("Hit");
}

void MoveEnemy::ScoreAdd() {
  // `gameManager` is filled in by Start; before that nothing is scored.
  if (!gameManager) return;
  ++gameManager->checklucky;
  gameManager->SetScore(gameManager->score + scoreBonus);
}

void MoveEnemy::Die() {
  ScoreAdd();
  if (const Ref<RandomBulletEnemy> house = RandomBulletEnemy::instance) {
    house->RandonItem_Die(Position());
    dieTimer = false;
    Heath = kDeadHealth;
  }
  if (realyBoss) DieAsBoss();
  if (ChickenValue != kCreature && ChickenValue != kStone) return;
  // For a `realyBoss` of these kinds, `DieAsBoss` has just set `dieTimer`, so its explosion is not
  // followed by a second one.
  if (!std::exchange(dieTimer, true)) {
    SpawnDeathFX();
    Invoke(&MoveEnemy::DieTimer, 1);
  }
  // Inactive at once, so it leaves `AllEnemies` now, while the destruction that splits a meteor
  // follows 0.1 s later.
  object().SetActive(false);
  Destroy(object(), 0.1f);
}

void MoveEnemy::DieAsBoss() {
  Log::Info("BOSS: {}", dieTimer ? "True" : "False");
  if (!std::exchange(dieTimer, true)) {
    // Saved at once: a boss beaten is unlocked even if the game ends before the victory shows.
    Prefs::SetInt(keys::BossUnlocked(unLockID), 1);
    Prefs::Save();
    if (BossDie_EF) {
      ShowEffect(BossDie_EF, Position());
    } else if (!std::exchange(isExploded, true)) {
      ShowEffect(EF_PlayerDie, Position());
    }
    Invoke(&MoveEnemy::DieTimer, 1);
    Pool::Return(object());
  }
  FXSound::Play(&FXSound::BossDie);
  if (const Ref<SceneObject> bar = FindWithTag("heathboss")) {
    if (const Ref<Sprite> sprite = bar->GetComponent<Sprite>()) sprite->SetEnabled(false);
  }
  if (HealthBar::instance) HealthBar::instance->currentHealth = 0;
}

void MoveEnemy::SpawnDeathFX() {
  if (!overridePlayerDieFX) {
    if (RandomBulletEnemy::instance) RandomBulletEnemy::instance->chickenDie(Position());
  } else if (!isExploded) {
    ShowEffect(EF_PlayerDie, Position());
  }
  FXSound::Play(ChickenValue == kStone ? &FXSound::StoneDestruction : &FXSound::enemyDeathPlayer);
}

void MoveEnemy::OnTriggerEnter(Collider& other) {
  const SceneObject& toucher = other.object();
  // Noted before the early returns, so a meteor that touches such a box never splits, even while
  // the ship is protected.
  if (toucher.name().find("DestroyBox") != std::string::npos) isMeteorExplosion = false;
  if (toucher.HasTag("Shield") || Player::lifeProtect) return;
  Hit(other);
  ReportBossHealth();
  if (GodMode::GM) {
    if (const Ref<SceneObject> shield = Find("shield"); shield && shield->HasTag("Shield")) return;
  }

  if (!realyBoss && toucher.layer().name() == "player") {
    if (!isMeteor && !isMeteorExplosion) {
      Log::Info("NINCS BEILLESZTVE a BossDie_EF-ra a VFX prefab");
    } else if (BossDie_EF) {
      ShowEffect(BossDie_EF, Position());
      PlayShipHitSound();
    }
  }
  // Objects tagged as the player but named as a laser are weapons, not the hull, and must not cost
  // the ship anything.
  if (!toucher.HasTag("Player") || toucher.name().find("Laser") != std::string::npos || GodMode::Invulnerable()) return;
  RamShip(other);
  VibrateIfWanted();
  // Happens even when `RamShip` changed nothing, for instance after the level is won.
  if (object().HasTag("enemy")) Pool::Return(object());
}

void MoveEnemy::RamShip(Collider& ship_collider) {
  const Ref<Player> ship = ship_collider.GetComponent<Player>();
  if (!ship || (gameManager && gameManager->playerWin)) return;
  // Takes the first protection that applies, in this order: sustain, a life, the save zone. With
  // none left the ship is wrecked and the game is over.
  if (ship->SustainAllowed()) {
    ship->Sustain();
  } else if (ShipHasLives()) {
    Log::Info("Life --");
    ship->LoseLife();
  } else if (ship->saveZone) {
    UseSaveZone(*ship, /*uses_continue=*/false);
  } else {
    // Marks the explosion as used, so a meteor that is destroyed afterwards does not show it again
    // in `SplitMeteor`.
    WreckShip(*ship, std::exchange(isExploded, true) ? nullptr : EF_PlayerDie);
    if (gameManager) gameManager->gameOver = true;
    Music::stopMusic();
    PlayShipHitSound();
  }
}

void MoveEnemy::Hit(Collider& other) {
  if (Heath > 1 && other.object().layer().name() != "enemy") HitVfx(other);
}

void MoveEnemy::HitVfx(Collider& other) {
  if (Time::now() >= next_spark_) BulletHit(other);
}

Ref<SceneObject> MoveEnemy::hitVfxPrefab() {
  static Ref<SceneObject> spark;
  // One template serves all enemies; it is loaded on first use, and again if the reference has
  // become empty.
  if (!spark) spark = LoadTemplate("Prefabs/EnemyHit/vfx_Hit_Fireball04_Orange_Mobile");
  return spark;
}

void MoveEnemy::BulletHit(Collider& other) {
  const Ref<BulletBehavior> bullet = other.GetComponent<BulletBehavior>();
  if (!bullet || !bullet->enemyHit) return;
  // Set only once a real bullet hit is certain, so other contacts do not use up the pause. Pause
  // and spark last equally long: at 0.2 s, at most five sparks a second.
  next_spark_ = Time::now() + BulletHitVfxLifeTime;
  const Ref<SceneObject> spark =
      Pool::Spawn(hitVfxPrefab(), {.parent = object(), .position = other.object().position()});
  // Set on each spawn, because a reused spark may carry another enemy's lifetime.
  spark->GetComponent<ObjectDestory>()->timer = BulletHitVfxLifeTime;
}

void MoveEnemy::meteorColliderEnable() {
  if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->SetEnabled(true);
}

void MoveEnemy::SplitMeteor() {
  Log::Info("### EXPLOSION .....");
  if (!std::exchange(isExploded, true)) ShowEffect(EF_PlayerDie, Position());
  if (meteorPrefabs.empty()) return;

  float speed_factor = 1;
  if (GameStateIs(GameState::PvP) && gameSkills::Instance) {
    speed_factor = gameSkills::Instance->actualEnemySpeedMultiplier;
    Log::Info("### Enemy Meteor Speed: {}", speed * speed_factor);
  }
  for (int n = 0; n < meteorCount; ++n) {
    const Ref<SceneObject> prefab = Random::Pick(meteorPrefabs);
    const float size = Random::Range(0.75f, 1.5f);
    // Angles from -180 to 0 point downward: -90 gives the target (0, -7).
    const Vec3 target(kFragmentReach * Direction(Random::Range(-180.f, 0.f)), 0);
    // In PvP a factor of 1.5 turns the default range of 1 to 4 into 1.5 to 6.
    const float fragment_speed = Random::Range(m_SpeedMin, m_SpeedMax) * speed_factor;
    SceneObject& fragment = BulletEnemy::Fire(prefab, Position(), target, fragment_speed)->object();
    fragment.SetLocalScale(fragment.local_scale() * size);
  }
}

}  // namespace voidlark
