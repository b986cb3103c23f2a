/*
 * Sizes the contact shields for their upgrade step and decides what becomes of an enemy shot that
 * touches them. Contacts arrive in OnEnemyBulletEnter: the absorbing shields deal with the shot at
 * once, Shield9 only lists it until its next beat, and Shield10 turns it back. Each SetUpgrade
 * works from the defaults and the step, not from current values, so repeated calls do not add up.
 * Shield8 also rebuilds its chains there, then whirls in a routine that AfterUpdate starts and
 * AfterDisabled stops.
 */
#include "ship/shields/contact_shields.h"

#include "enemies/shots/enemy_projectile.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/shields/shield_projectiles.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

constexpr float kGraceSeconds = 1;
// Time to unfold, and again to fold, within the spin time and not on top of it.
constexpr float kFoldSeconds = 0.25f;

}  // namespace

void AbsorbingShield::Describe(Type<AbsorbingShield>& type) {
  type.Extends<Shield>();
  type.Field("BulletExplosion", &AbsorbingShield::BulletExplosion);
}

// The protection is as long as the shield's own time, so the two run out together.
void Shield1::AfterEnabled() { Player::instance->ShieldLifeProtection(LifeTimeLeft); }

/// Taken down early, it must not leave the ship untouchable, by pickups too, for the rest of its time.
void Shield1::AfterDisabled() {
  // With 5 seconds left the protection is cut to 1. With 0.4 left nothing is done, since a new
  // second would lengthen it.
  if (LifeTimeLeft > kGraceSeconds && IsValidGameState()) Player::instance->ShieldLifeProtection(kGraceSeconds);
}

void Shield7::Describe(Type<Shield7>& type) {
  type.Extends<AbsorbingShield>();
  type.Field("defaultWidth", &Shield7::defaultWidth);
  type.Field("powerWidthIncrease", &Shield7::powerWidthIncrease);
  type.Field("scaledObject", &Shield7::scaledObject).Required();
}

void Shield7::SetUpgrade(int step) {
  Shield::SetUpgrade(step);
  // With the default fields, step 4 gives 0.6 + 0.1 * 4 = 1.
  scaledObject->SetLocalScale(defaultWidth + powerWidthIncrease * step);
}

void Shield8::Describe(Type<Shield8>& type) {
  type.Extends<AbsorbingShield>();
  type.Field("armOffset", &Shield8::armOffset);
  type.Field("defaultArmLength", &Shield8::defaultArmLength);
  type.Field("powerArmLengthIncrease", &Shield8::powerArmLengthIncrease);
  type.Field("defaultSpinSpeed", &Shield8::defaultSpinSpeed);
  type.Field("powerSpinSpeedIncrease", &Shield8::powerSpinSpeedIncrease);
  type.Field("defaultSpinTime", &Shield8::defaultSpinTime);
  type.Field("powerSpinTimeIncrease", &Shield8::powerSpinTimeIncrease);
  type.Field("pivot", &Shield8::pivot).Required();
  type.Field("graphicBackground", &Shield8::graphicBackground).Required();
  type.Field("arms", &Shield8::arms);
  type.Field("graphicArms", &Shield8::graphicArms);
  type.Field("linkPrefab", &Shield8::linkPrefab);
  type.Field("firstLinkPosition", &Shield8::firstLinkPosition);
  type.Field("linkSize", &Shield8::linkSize);
  type.Field("linkDistance", &Shield8::linkDistance);
}

void Shield8::SetUpgrade(int step) {
  Shield::SetUpgrade(step);
  spinSpeed = defaultSpinSpeed + powerSpinSpeedIncrease * step;
  spinTime = defaultSpinTime + powerSpinTimeIncrease * step;
  Rescale(defaultArmLength + powerArmLengthIncrease * step);
  // Starts folded, so the arms show only once SpinRoutine opens them.
  Unfold(0);
}

void Shield8::Rescale(float length) {
  for (const Ref<SceneObject>& arm : arms) {
    arm->SetLocalScale({1, length});
    // An arm is placed by its middle. With an offset of 0.5 and a length of 1 the middle lies at
    // 1, so the arm covers 0.5 to 1.5 and its head below sits at 1.5. The 90 added to the rotation
    // points along the arm's top.
    arm->SetLocalPosition(Direction(arm->local_rotation() + 90) * (armOffset + length / 2));
  }
  // The angles run 90, 0, -90 and -180, so the list must be ordered up, right, down, left.
  for (int i = 0; i < std::ssize(graphicArms); ++i)
    graphicArms[i]->SetLocalPosition(Direction(90 - 90 * i) * (armOffset + length));

  // The old chains go first, or each upgrade would leave another set on the heads.
  for (const Ref<SceneObject>& link : std::exchange(links, {})) Destroy(link);
  // A distance of zero or less would keep the loop below from ever ending.
  if (!linkPrefab || linkDistance <= 0) return;
  // Links run down from the head in its own space, so they turn with it. With a length of 1.2, a
  // first y of 0 and a distance of 0.5 they sit at 0, -0.5 and -1.
  for (Vec3 place = firstLinkPosition; place.y > -length; place.y -= linkDistance) {
    for (const Ref<SceneObject>& head : graphicArms) {
      links.push_back(Instantiate(linkPrefab, {.parent = head, .local_position = place}));
      links.back()->SetLocalScale(linkSize);
    }
  }
}

void Shield8::AfterUpdate() {
  // The background turns at twice the arms' speed, and also while they are folded.
  graphicBackground->Rotate(-2 * spinSpeed * Time::delta());
  if ((spinStartTimeLeft -= Time::delta()) > 0) return;
  spinStartTimeLeft = Data().bullet_Fire_Rate;
  // A beat that falls during a whirl is skipped, not queued. With a rate of 2 seconds and a spin
  // of 3, every other beat starts one.
  if (!spinRoutine.running()) spinRoutine = StartRoutine(SpinRoutine());
}

Routine Shield8::SpinRoutine() {
  for (float t = 0; t < spinTime; t += Time::delta()) {
    // The nearer end of the spin sets the share. With a spinTime of 1, t = 0.1 and t = 0.9 both
    // give 0.4, and everything from 0.25 to 0.75 is fully open.
    Unfold(Clamp01(std::min(t, spinTime - t) / kFoldSeconds));
    pivot->Rotate(-spinSpeed * Time::delta());
    co_await NextFrame();
  }
  Unfold(0);
}

void Shield8::Unfold(float share) {
  pivot->SetLocalScale(share);
  // At zero the pivot is switched off, not just shrunk to nothing.
  pivot->SetActive(share > 0);
}

void Shield9::Describe(Type<Shield9>& type) {
  type.Extends<Shield>();
  type.Field("defaultRadius", &Shield9::defaultRadius);
  type.Field("powerRadiusIncrease", &Shield9::powerRadiusIncrease);
  type.Field("powerFireRateDecrease", &Shield9::powerFireRateDecrease);
  type.Field("burnTime", &Shield9::burnTime);
  type.Field("scaledObject", &Shield9::scaledObject).Required();
  type.Field("beamPrefab", &Shield9::beamPrefab).Required();
  type.Field("BulletExplosion", &Shield9::BulletExplosion);
  type.Field("bulletSound", &Shield9::bulletSound);
}

void Shield9::SetUpgrade(int step) {
  scaledObject->SetLocalScale(defaultRadius + powerRadiusIncrease * step);
  // High steps could push the rate below zero. At zero it shoots in every update that finds a shot
  // in range.
  fireRate = std::max(FireRateAt(step, powerFireRateDecrease), 0.f);
}

void Shield9::OnEnemyBulletEnter(EnemyProjectile& bullet) { projectilesInRange.emplace_back(bullet); }

void Shield9::OnEnemyBulletExit(EnemyProjectile& bullet) {
  std::erase(projectilesInRange, Ref<EnemyProjectile>(bullet));
}

void Shield9::AfterUpdate() {
  if (reloadTimeLeft <= 0) {
    // The beat restarts even with nothing in range, so a shot that enters just after it waits up
    // to a full fireRate.
    reloadTimeLeft = fireRate;
    if (!projectilesInRange.empty()) Shoot();
  }
  reloadTimeLeft -= Time::delta();
}

void Shield9::Shoot() {
  ShowEffect(bulletSound, object().position());
  // The list is emptied before the loop because absorbing a shot can make it exit, and
  // OnEnemyBulletExit would then erase from the list being walked.
  for (const Ref<EnemyProjectile>& bullet : std::exchange(projectilesInRange, {})) {
    if (!bullet || !bullet->object().active_in_hierarchy()) continue;
    // Read before Absorb, after which the shot's position can no longer be relied on.
    const Vec3 place = bullet->object().position();
    Absorb(*bullet, BulletExplosion);
    ShowEffect(beamPrefab, object().position())->GetComponent<ShieldBeam>()->Initialize(object(), place, burnTime);
  }
}

void Shield10::Describe(Type<Shield10>& type) {
  type.Extends<Shield>();
  type.Field("defaultWidth", &Shield10::defaultWidth);
  type.Field("powerWidthIncrease", &Shield10::powerWidthIncrease);
  type.Field("defaultReflectSpeed", &Shield10::defaultReflectSpeed);
  type.Field("powerReflectSpeedIncrease", &Shield10::powerReflectSpeedIncrease);
  type.Field("scaledObject", &Shield10::scaledObject).Required();
  type.Field("hitEffect", &Shield10::hitEffect);
  type.Field("convertLayer", &Shield10::convertLayer).Required();
  type.Field("convertImage", &Shield10::convertImage).Required();
}

void Shield10::SetUpgrade(int step) {
  Shield::SetUpgrade(step);
  // Only the width grows; the plate keeps its height.
  scaledObject->SetLocalScale({defaultWidth + powerWidthIncrease * step, scaledObject->local_scale().y});
  // With the default fields, step 3 sends shots back at 1.3 times their speed.
  reflectSpeedMultiplier = defaultReflectSpeed + powerReflectSpeedIncrease * step;
}

void Shield10::OnEnemyBulletEnter(EnemyProjectile& bullet) {
  ShowEffect(hitEffect, bullet.object().position());
  if (const Ref<Sprite> sprite = bullet.GetComponent<Sprite>()) sprite->image = convertImage;
  // The plate's own up is passed as the direction, so turning scaledObject turns the reflection.
  bullet.Reflect(Data().sumDamage, Vec3(scaledObject->up(), 0), convertLayer, reflectSpeedMultiplier);
}

}  // namespace voidlark
