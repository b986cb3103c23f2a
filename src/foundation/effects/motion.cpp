/*
 * Turns objects at a steady rate and keeps one object at the position of another. Both are done
 * anew every frame, from the rate or from the position found then.
 */
#include "foundation/effects/motion.h"

#include "platform/core/random.h"

namespace voidlark {

void GameobjectRotater::Describe(Type<GameobjectRotater>& type) {
  type.Field("leftDir", &GameobjectRotater::leftDir);
  type.Field("rightDir", &GameobjectRotater::rightDir);
  type.Field("speed", &GameobjectRotater::speed);
}

void RotateFlexible::Describe(Type<RotateFlexible>& type) {
  type.Field("anglesPerSecond", &RotateFlexible::anglesPerSecond);
  type.Field("randomStart", &RotateFlexible::randomStart);
  type.Field("unscaledTime", &RotateFlexible::unscaledTime);
}

void RotateFlexible::Start() {
  // An object that does not turn keeps its authored angle.
  if (randomStart && anglesPerSecond != 0) object().SetLocalRotation(Random::Range(0.f, 360.f));
}

void RotateFlexible::Update() {
  // Unscaled time keeps the object turning at the same rate while the game is paused or slowed.
  object().Rotate(anglesPerSecond * (unscaledTime ? Time::unscaled_delta() : Time::delta()));
}

void LockObjTootherObject::Describe(Type<LockObjTootherObject>& type) {
  type.Field("follower", &LockObjTootherObject::follower).Required();
  type.Field("lockedTo", &LockObjTootherObject::lockedTo).Required();
  type.Field("e", &LockObjTootherObject::e);
}

void LockObjTootherObject::Update() {
  // Only the position is copied, not the rotation. Both references are tested every frame, since
  // either object may be gone by then.
  if (e && follower && lockedTo) follower->SetPosition(lockedTo->position());
}

}  // namespace voidlark
