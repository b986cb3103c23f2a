/*
 * Keeps the state that shots share: their last displacement, their turning and their freezing.
 * OnEnable wipes what an earlier flight left, since shots are pooled. A timed freeze takes the
 * shot from its pattern bullet, and ReleaseAfter later calls Unfreeze, which ends the effect and
 * destroys that carrier.
 */
#include "ship/projectiles/projectile.h"

#include "platform/patterns/pattern_bullet.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"

namespace voidlark {

void Projectile::OnEnable() {
  LastPosition = object().position();
  Movement = {};
  IsFrozen = false;
  patternBullet = nullptr;
  Pool::Return(std::exchange(freezeffect, nullptr));
}

void Projectile::RecordMovement() {
  const Vec3 position = object().position();
  // Standing still keeps the last displacement: moving from y 3 to 5 gives 2, and a next frame at
  // 5 still reads 2.
  if (position != LastPosition) Movement = position - std::exchange(LastPosition, position);
}

void Projectile::TurnTowardsWithTime(Vec2 target, float turnAngle) {
  const Vec2 way = target - Vec2(object().position());
  // With turnAngle 180, a frame of 0.02 seconds turns it by at most 3.6 degrees. A target exactly
  // on the shot gives no direction, so the heading stays.
  if (way != Vec2(0)) Align(MoveTowardsAngle(object().rotation(), AngleOf(way) - 90, turnAngle * Time::delta()));
}

void Projectile::Freeze() {
  IsFrozen = true;
  OnFreeze();
}

void Projectile::Freeze(float freezeTime, Ref<SceneObject> effect) {
  const Ref<SceneObject> carrier = object().parent();
  patternBullet = carrier ? carrier->GetComponent<PatternBullet>() : nullptr;
  if (patternBullet && !IsFrozen) {
    patternBullet->SetEnabled(false);
    Reveal();
    // In case this shot is gone before it thaws.
    Destroy(carrier, freezeTime + 1);
  }
  if (!IsFrozen && effect) freezeffect = Instantiate(effect, {.parent = object()});
  Freeze();
  StartRoutine(ReleaseAfter(freezeTime));
}

Routine Projectile::ReleaseAfter(float seconds) {
  co_await Seconds(seconds);
  co_await NextFrame();
  Unfreeze();
}

void Projectile::Unfreeze() {
  // Clearing the flag here makes a second release, early or late, do nothing.
  if (!std::exchange(IsFrozen, false)) return;
  Pool::Return(std::exchange(freezeffect, nullptr));
  if (GetComponent<Sprite>()) {
    Log::Info("*** UnFreeze..");
    Reveal();
    object().SendMessage("destroyFx");
    if (patternBullet) Destroy(patternBullet->object());
  }
  OnUnfreeze();
}

void Projectile::Reveal() {
  if (const Ref<Sprite> sprite = GetComponent<Sprite>()) sprite->SetEnabled(true);
  if (const Ref<CircleCollider> collider = GetComponent<CircleCollider>()) collider->SetEnabled(true);
}

}  // namespace voidlark
