/*
 * Runs a boss's gun as a cycle of volleys. `Update` decides each frame whether a volley is due,
 * `Shoot` finds the ship and counts the volley, and `FireVolley` picks the pattern, whose bullets
 * pass through `FireAt` unless they are homing ones. `countBullet` limits the cycle, varies some
 * patterns from volley to volley, and returns to 0 in `EndCycle`, which also reports to the
 * sequencer.
 */
#include "enemies/bosses/boss_shot.h"

#include "enemies/bosses/boss_skills.h"
#include "enemies/bosses/boss_sounds.h"
#include "enemies/bosses/bullet_boss_control.h"
#include "enemies/move_enemy.h"
#include "enemies/shots/bullet_duoi_player.h"
#include "enemies/shots/bullet_enemy.h"
#include "platform/scene/pool.h"

namespace voidlark {
namespace {

// clang-format off
constexpr Vec2 kWideFan[] = {{-20, -6.92f}, {-16, -6.92f}, {-12, -6.92f}, {-8, -7.5f}, {-4, -7.9f}, {0, -8},
                             {4, -7.9f}, {8, -7.5f}, {12, -6.92f}, {16, -6.92f}, {20, -6.92f}};
constexpr Vec2 kFanOf11[] = {{-7, -5.5f}, {-5.6f, -6.3f}, {-4, -6.92f}, {-2.6f, -7.5f}, {-1.4f, -7.9f}, {0, -8},
                             {1.4f, -7.9f}, {2.6f, -7.5f}, {4, -6.92f}, {5.6f, -6.3f}, {7, -5.5f}};
constexpr std::span<const Vec2> kFanOf7 = std::span(kFanOf11).subspan(2, 7);
// Nine points about 40 degrees apart, not symmetrical left to right: flipping x puts each of them
// midway between two of the plain ring.
constexpr Vec2 kRing[] = {{-1.4f, -7.9f}, {-6.13f, -5.15f}, {-8, 0}, {-6.13f, 5.15f}, {-1.4f, 7.9f},
                          {4, -6.92f}, {7.5f, -2.73f}, {7.5f, 2.73f}, {4, 6.92f}};
/// From the left through the bottom to the upper right. The first 17 are the lower half.
constexpr Vec2 kSweep[] = {{-7.9f, -1.4f}, {-7.5f, -2.6f}, {-6.9f, -4}, {-6.13f, -5.15f}, {-5.15f, -6.13f}, {-4, -6.92f},
                           {-2.6f, -7.5f}, {-1.4f, -7.9f}, {0, -8}, {1.4f, -7.9f}, {2.6f, -7.5f}, {4, -6.92f},
                           {5.15f, -6.13f}, {6.13f, -5.15f}, {6.9f, -4}, {7.5f, -2.6f}, {7.9f, -1.4f}, {8, 0},
                           {7.9f, 1.4f}, {7.5f, 2.6f}, {6.9f, 4}, {6.13f, 5.15f}, {5.15f, 6.13f}, {4, 6.92f}};
constexpr size_t kLowerHalf = 17;
constexpr Vec2 kSweepBack[] = {{7.51f, -2.61f}, {6.91f, -4.01f}, {6.131f, -5.151f}, {5.151f, -6.131f}, {4.01f, -6.921f},
                               {2.61f, -7.51f}, {1.41f, -7.91f}, {0.01f, -8.01f}, {-1.41f, -7.91f}, {-2.61f, -7.51f},
                               {-4.01f, -6.921f}, {-5.151f, -6.131f}, {-6.131f, -5.151f}, {-6.91f, -4.01f}, {-7.51f, -2.61f}};
/// Each bullet of a ragged fan is faster by the volley's number, or by the gun's speed, over these.
constexpr float kRaggedByVolley[] = {2, 3, 3.4f, 2.8f, 1.9f, 4, 2, 1.5f, 2.8f, 3.4f, 1.9f};
constexpr float kRaggedBySpeed[] = {6, 10, 7, 5, 10, 4, 8, 10, 6, 8, 10};
// clang-format on

}  // namespace

void BossShot::Describe(Type<BossShot>& type) {
  type.Field("valueStypeGun", &BossShot::valueStypeGun).Required();
  type.Field("fireRate", &BossShot::fireRate);
  type.Field("totalBullet", &BossShot::totalBullet);
  type.Field("speedBullet", &BossShot::speedBullet);
  type.Field("bulletPrefab", &BossShot::bulletPrefab);
  type.Field("folowingBulletPrefab", &BossShot::folowingBulletPrefab);
  type.Field("folowingBulletTurn", &BossShot::folowingBulletTurn);
  type.Field("folowingBulleTimeDie", &BossShot::folowingBulleTimeDie);
  type.Field("bulletBossControl", &BossShot::bulletBossControl);
  type.Field("Boss", &BossShot::Boss).Required();
  type.Field("bulletPositionOffset", &BossShot::bulletPositionOffset);
  type.Field("bulletSoundSample", &BossShot::bulletSoundSample);
}

// Scales the speed once, in place. The three bullets that pattern 5 fires through
// `InstantiateBullet` don't use it and stay unscaled.
void BossShot::Start() {
  speedBullet *= BossBulletSpeedFactor();
  Log::Info("### Boss Bullet Speed:{}", speedBullet);
}

// `lastShotTime` moves on even when `Shoot` fires nothing, so a missing ship is looked for again
// only after another `fireRate`. `totalBullet` has to be at least 1, or the limit is met from the
// start.
void BossShot::Update() {
  if (!MoveEnemy::isEnemyActive || holdFire || Time::now() - lastShotTime <= fireRate || countBullet >= totalBullet)
    return;
  Shoot();
  lastShotTime = Time::now();
}

void BossShot::Shoot() {
  const Ref<SceneObject> ship = Find("Player");
  if (!ship || !Boss || !FireVolley(Boss->position(), ship->position())) return;
  PlayBossShotSound(bulletSoundSample);
  // The sweeps fire over many frames, so their routines end the cycle after the last bullet. With
  // a `totalBullet` of 1 the count stays at its limit meanwhile and keeps `Update` from starting a
  // second sweep.
  const bool sweeps = valueStypeGun == 3 || valueStypeGun == 4 || valueStypeGun == 14;
  if (++countBullet >= totalBullet && !sweeps) EndCycle();
}

// Reads `countBullet` before `Shoot` raises it, so the first volley of a cycle is number 0. A
// pattern outside 1 to 18 gives no sound, no count and no end of cycle.
bool BossShot::FireVolley(Vec2 boss, Vec2 ship) {
  const Vec2 mouth(0, boss.y - 1.7f);
  const float volley = static_cast<float>(countBullet);
  // `lead` is how far the ship is counted from the boss, beyond where it is.
  const auto aimed = [&](Vec2 aim, Vec2 lead) { InstantiateBulletRotateMAX(aim, 2.f * (ship - boss + lead)); };

  switch (valueStypeGun) {
    case 1:
      for (const Vec2& aim : kWideFan) InstantiateBulletRotate(aim);
      break;
    case 2: InstantiateBulletRotate(ship - boss); break;
    case 3: StartRoutine(Wait(0)); break;
    case 4: StartRoutine(Wait2()); break;
    case 5:
      for (const float x : {0.f, 0.92f, -0.92f}) InstantiateBullet(x);
      for (const float x : {0.92f, -0.92f}) Fan({x, boss.y - 1.4f}, kRing);
      break;
    case 6:
      aimed({0, boss.y - 2.2f}, {0, 1.7f});
      for (const float x : {-0.92f, 0.92f}) aimed({x, boss.y - 2.05f}, {-x, 1.55f});
      break;
    case 7:
      aimed({-0.92f, boss.y - 1.55f}, {0.92f, 1.55f});
      for (const size_t way : {1, 5, 3}) InstantiateBulletRotateMAX(mouth, kFanOf7[way]);
      break;
    case 8:
      // In the first volley the side rings are mirrored and the middle one is plain; in later
      // volleys it is the other way round.
      for (const float x : {0.64f, -0.64f}) Fan({x, boss.y - 0.8f}, kRing, countBullet == 0);
      Fan({0, boss.y - 1.66f}, kRing, countBullet != 0);
      break;
    case 9:
      for (const float x : {0.64f, -0.64f}) Fan({x, -0.3f}, kFanOf7);
      aimed({0, -1.16f}, {0, 1.16f});
      break;
    case 10:
      aimed({0, -1.16f}, {0, 1.16f});
      for (const float x : {-0.64f, 0.64f}) aimed({x, -0.3f}, {-x, 0.3f});
      break;
    case 11: Fan(mouth, kFanOf7); break;
    case 12: aimed(mouth, {0, 1.7f}); break;
    case 13:
      for (const Vec2& way : kFanOf7) InstantiateBulletRotateMAXSPEED(speedBullet + volley, mouth, way);
      break;
    case 14: StartRoutine(Wait(mouth.y)); break;
    case 15:
    case 16:
      for (size_t i = 0; i < std::size(kFanOf11); ++i) {
        // In pattern 15 volley 0 adds nothing, and volley 1 adds 1 / 2 to the first bullet and 1 /
        // 3 to the second. In pattern 16 a `speedBullet` of 3 makes the first bullet fly at 3 + 3
        // / 6 = 3.5 in every volley.
        const float more = valueStypeGun == 15 ? volley / kRaggedByVolley[i] : speedBullet / kRaggedBySpeed[i];
        InstantiateBulletRotateMAXSPEED(speedBullet + more, mouth, kFanOf11[i]);
      }
      break;
    case 18: InstantiateBullet_Folowing(); [[fallthrough]];
    case 17: InstantiateBullet_Folowing(); break;
    default: return false;
  }
  return true;
}

// Takes 24 steps of 0.02 seconds, about half a second. `FireAt` reads the boss's position at each
// step, so the sweep moves along with it, while `y` keeps its value from the start.
Routine BossShot::Wait(float y) {
  for (const Vec2& point : kSweep) {
    co_await Seconds(0.02f);
    InstantiateBulletRotateMAX({0, y}, {point.x, 0.9f * point.y});
  }
  EndCycle();
}

// 17 points out and 15 back make 32 steps of 0.15 seconds, about 4.8 in all. Under `holdFire` the
// steps go on and their bullets are dropped, so the cycle still ends.
Routine BossShot::Wait2() {
  for (size_t i = 0; i < kLowerHalf + std::size(kSweepBack); ++i) {
    const Vec2& point = i < kLowerHalf ? kSweep[i] : kSweepBack[i - kLowerHalf];
    co_await Seconds(0.15f);
    InstantiateBulletRotate({point.x, 3 * point.y});
  }
  EndCycle();
}

// Without a sequencer, the reset count alone lets the gun begin again.
void BossShot::EndCycle() {
  countBullet = 0;
  if (!bulletBossControl) return;
  if (const auto sequencer = bulletBossControl->GetComponent<BulletBossControl>()) sequencer->spawnedAll = true;
}

void BossShot::Fan(Vec2 aim, std::span<const Vec2> ways, bool mirrored) {
  for (const Vec2& way : ways) InstantiateBulletRotateMAX(aim, {mirrored ? -way.x : way.x, way.y});
}

/// These fly at their template's own speed.
void BossShot::InstantiateBullet(float x) { FireAt({x, -5.5f}, bulletPrefab->GetComponent<BulletEnemy>()->speed); }

// Only the height of `aim` is stretched; `way` is added as it is. In pattern 12, with the boss at
// {0, 4} and the ship at {0, -4}, the height is 2.5 * 2.3 - 2 * 6.3 = -6.85.
void BossShot::InstantiateBulletRotateMAXSPEED(float speed, Vec2 aim, Vec2 way) {
  FireAt(Vec2(aim.x, 2.5f * aim.y) + way, speed);
}

// With that -6.85, the boss at height 4 and no offset, the target's height is 2 * (4 - 6.85) =
// -5.7.
void BossShot::FireAt(Vec2 from_boss, float speed) {
  if (!Boss || holdFire) return;
  const Vec3 target(2.f * (Vec2(Boss->position()) + from_boss + bulletPositionOffset), 0);
  BulletEnemy::Fire(bulletPrefab, object().position(), target, speed)->AlignToDirection();
}

void BossShot::InstantiateBullet_Folowing() {
  Pool::Spawn(folowingBulletPrefab, {.position = object().position()})
      ->GetComponent<BulletDuoiPlayer>()
      ->Initialize(speedBullet, folowingBulletTurn, folowingBulleTimeDie);
}

}  // namespace voidlark
