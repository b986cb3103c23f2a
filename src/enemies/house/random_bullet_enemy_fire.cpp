/*
 * Fires the shots of an enemy house, on timed ticks and on deaths. Update lets only the current
 * `instance` run; when enough time has passed, FireTick rolls for one kind of shot from a random
 * child, and a pickup is rolled for separately. FireOnDeath makes the same rolls with the settings
 * for deaths. Both end in the same spawning methods, which list their bullets so that
 * GetClosestEnemyBullet can search them; bombs are not listed.
 */
#include "enemies/guns/enemy_bomb.h"
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/ship_hit.h"
#include "enemies/shots/bullet_duoi_player.h"
#include "enemies/shots/bullet_enemy.h"
#include "foundation/game_state.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/pool.h"
#include "play/level_manager_base.h"
#include "ship/projectiles/player_projectile.h"

namespace voidlark {
namespace {

constexpr float kBulletDepth = -3;
// A bullet fired at a height of 4 heads for -11.5.
constexpr float kBulletFall = 15.5f;
/// The square of how far the ship's tracker sees.
constexpr float kTrackerReachSquared = 125;

struct Arm {
  Vec2 offset;
  float depth, rotation;
};
// Each offset is where an arm ends relative to the shooter. The rotations fit angles counted
// counterclockwise from straight up: 135 points down and left, -45 up and right.
constexpr Arm kCrossArms[] = {
    {{-10, -10.5f}, kBulletDepth, 135}, {{10, -10.5f}, 1, -135}, {{10, 12.5f}, 1, -45}, {{-10, 12.5f}, 1, 45}};

// An enemy without a renderer counts as off screen.
bool OnScreen(const SceneObject& enemy) {
  const Ref<Renderer> renderer = enemy.GetComponentInChildren<Renderer>();
  return renderer && renderer->visible();
}

// The placement decides whether the bomb hangs on an enemy or stands free. A prefab without an
// enemyBomb is still spawned, but gets no speed.
void PlantBomb(const WaveFire& kind, const Placement& placement) {
  if (!kind.bombPrefab) return;
  if (const Ref<enemyBomb> bomb = Pool::Spawn(kind.bombPrefab, placement)->GetComponent<enemyBomb>())
    bomb->bulletSpeed = Random::Range(kind.bomb_Speed_min, kind.bomb_Speed_max);
}

}  // namespace

void RandomBulletEnemy::firstShotReset() {
  isShoot = false;
  Invoke(&RandomBulletEnemy::setFirstShot, firstShotDelay);
}

void RandomBulletEnemy::Update() {
  // Claiming the empty place uses up this frame; firing starts with a later one.
  if (!instance) {
    instance = this;
    return;
  }
  if (instance.get() != this || !MayFire()) return;
  timecount += Time::delta();
  // The first `cnt` children are records, so a count no higher than that means no enemies. The
  // time is kept meanwhile, and the tick comes as soon as an enemy appears.
  if (timecount < timeSpawnBullet || object().child_count() <= cnt) return;
  FireTick();
  // Draws a child anew, so the enemy that drops need not be the one that fired.
  RandonItem(PickChild()->position());
  timecount = 0;
}

// With shot_after_last_enemy set, isShoot is worked out afresh on each call and is false without a
// manager. A boss game needs neither `begin` nor a live level.
bool RandomBulletEnemy::MayFire() {
  if (shot_after_last_enemy)
    isShoot = LevelManagerBase::BaseInstance && LevelManagerBase::BaseInstance->SpawnFinished();
  return isShoot && (GameStateIs(GameState::BossGame) || (begin && LevelIsLive()));
}

// The cast cuts off the fraction, so 57.9 becomes 57. The lowest roll is 1 and Wins tests for less
// than the rate, so a rate of 0 never wins.
int RandomBulletEnemy::Roll() { return numberRandom = static_cast<int>(Random::Range(1.f, 100.f)); }

// Needs more children than `cnt`, which Update has checked. With 3 records and 8 children it draws
// index 3 to 6; with 4 children, index 3.
Ref<SceneObject> RandomBulletEnemy::PickChild() {
  // The last child is drawn only when it is alone.
  numberGetChild = Random::Range(cnt, object().child_count() - 1);
  return object().child(numberGetChild);
}

// Fires at most one kind of shot. Each test rolls anew and is reached only if those before it
// lost, so with rateSpawn and rateSquare both at 50, squares get about a quarter of the ticks. A
// win whose enemy is then refused does not pass to the next kind.
void RandomBulletEnemy::FireTick() {
  // An enemy exactly at the origin has not been placed yet.
  const auto placed = [&](const SceneObject& enemy, std::string_view shot) {
    if (enemy.position() != Vec3(0)) return true;
    Log::Info("{} ZERO! numberGetChild:{} Name: {}", shot, numberGetChild, object().name());
    return false;
  };
  if (Wins(fire.rateSpawn)) {
    const SceneObject& enemy = *PickChild();
    if (OnScreen(enemy) && placed(enemy, "Normal")) InstantiateBullet(fire, enemy.position());
  } else if (Wins(fire.rateSquare)) {
    const SceneObject& enemy = *PickChild();
    if (placed(enemy, "SQUARE")) InstantiateBullet_Box(fire, enemy.position());
  } else if (Wins(fire.rateFolowing)) {
    InstantiateBullet_Folowing(fire, PickChild()->position());
    Log::Info("***FOLOW bullet {}  {}", object().child_count(), numberGetChild);
  } else if (Wins(fire.rate_bomb)) {
    Log::Info("Default Bomb!");
    const Ref<SceneObject> enemy = PickChild();
    // An enemy carries one bomb at a time; if the drawn one has a bomb already, this tick fires
    // nothing.
    if (enemy->GetComponentInChildren<enemyBomb>()) return;
    PlantBomb(fire, {.parent = enemy, .local_position = Vec3(0)});
    Log::Info("***Bomb {}  {}", object().child_count(), numberGetChild);
  }
}

// Takes a position instead of an enemy, so its bomb is placed in the world and not on a parent.
bool RandomBulletEnemy::FireOnDeath(Vec3 position) {
  const auto placed = [&](std::string_view otherwise) {
    if (position == Vec3(0)) Log::Info("{}", otherwise);
    return position != Vec3(0);
  };
  if (Wins(fire_die.rateSpawn)) {
    if (placed("DieDrop Normal shot: Null ")) InstantiateBullet(fire_die, position);
  } else if (Wins(fire_die.rateSquare)) {
    if (placed("DieDrop Square shot")) InstantiateBullet_Box(fire_die, position);
  } else if (Wins(fire_die.rateFolowing)) {
    if (placed("DieDrop folowing shot")) InstantiateBullet_Folowing(fire_die, position);
  } else if (Wins(fire_die.rate_bomb)) {
    Log::Info("DIE Bomb!({}, {}, {})", position.x, position.y, position.z);
    PlantBomb(fire_die, {.position = position});
  } else {
    return false;
  }
  // A won roll counts even if nothing was spawned, for instance at the origin or with no prefab
  // set.
  return true;
}

void RandomBulletEnemy::InstantiateBullet(const WaveFire& kind, Vec2 from) {
  if (kind.bulletPrefab.empty()) return;
  const Ref<SceneObject> prefab = Random::Pick(kind.bulletPrefab);
  const Vec3 start(from, kBulletDepth);
  const Ref<BulletEnemy> bullet = BulletEnemy::Fire(prefab, start, start - Vec3(0, kBulletFall, 0),
                                                    Random::Range(kind.minSpeedBullet, kind.maxSpeedBullet));
  bullet->AlignToDirection();
  List(bullet->object());
}

// Prefab and speed are drawn once, before the loop, so that the four arms match.
void RandomBulletEnemy::InstantiateBullet_Box(const WaveFire& kind, Vec2 from) {
  if (kind.squareBulletPrefab.empty()) return;
  const Ref<SceneObject> prefab = Random::Pick(kind.squareBulletPrefab);
  const float speed = Random::Range(kind.min_SquareSpeed, kind.max_SquareSpeed);
  for (const Arm& arm : kCrossArms) {
    const Ref<BulletEnemy> bullet =
        BulletEnemy::Fire(prefab, {from, kBulletDepth}, {from + arm.offset, arm.depth}, speed);
    bullet->Align(arm.rotation);
    List(bullet->object());
  }
}

void RandomBulletEnemy::InstantiateBullet_Folowing(const WaveFire& kind, Vec2 from) {
  if (!kind.folowingBullet) return;
  const bool drawn = kind.isRandomRangeFBullet;
  const float speed = drawn ? Random::Range(kind.fBulletSpeedMin, kind.fBulletSpeedMax) : kind.folowingBulletSpeed;
  const float turn = drawn ? Random::Range(kind.fBulletTurnMin, kind.fBulletTurnMax) : kind.folowingBulletTurn;
  const Ref<SceneObject> bullet = Pool::Spawn(kind.folowingBullet, {.position = Vec3(from, kBulletDepth)});
  // The prefab must carry a BulletDuoiPlayer, as the result is used unchecked. Speed, turn and
  // lifetime are handed over on every spawn, since a pooled bullet may have flown before with
  // others.
  bullet->GetComponent<BulletDuoiPlayer>()->Initialize(speed, turn, kind.timeDieBullet);
  List(bullet);
}

void RandomBulletEnemy::List(Ref<SceneObject> bullet) {
  // A bullet that the pool hands out again is listed already.
  if (std::ranges::find(enemybulletList, bullet) == enemybulletList.end()) enemybulletList.push_back(bullet);
}

// Empty references are removed first, because the loop reads each bullet's position. The result is
// empty if no active bullet is in reach.
Ref<SceneObject> RandomBulletEnemy::GetClosestEnemyBullet(Vec3 referencePoint) {
  std::erase(enemybulletList, Ref<SceneObject>());
  Ref<SceneObject> closest;
  float best = std::numeric_limits<float>::max();
  for (const Ref<SceneObject> bullet : enemybulletList) {
    const Vec3 offset = bullet->position() - referencePoint;
    const float squared = glm::dot(offset, offset);
    // Squares are compared, which spares the root; the reach is about 11.2 units, depth included.
    // An offset of (10, 5, 0) gives exactly 125 and still counts. Inactive bullets, such as those
    // back in the pool, are passed over.
    if (squared >= best || squared > kTrackerReachSquared || !bullet->active_in_hierarchy()) continue;
    best = squared;
    closest = bullet;
  }
  return closest;
}

// The effect is one of the copied settings, so it can differ between difficulties.
void RandomBulletEnemy::chickenDie(Vec3 position) { ShowEffect(chickenDieEF, position); }

}  // namespace voidlark
