/*
 * Turns muzzles over time. The sweep layouts ask Progress for a share and lerp between two angles
 * each frame; the tracker does the same until a ray meets an enemy, then follows that enemy
 * instead; the animated cycle is moved by a routine that StartCycle begins. Casters, descriptors
 * and locks are matched by index, so they must be built together and in the same order.
 */
#include "ship/weapons/sweeping_patterns.h"

#include "enemies/move_enemy.h"
#include "platform/physics/queries.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

void SweepPattern::CasterDescriptor::Describe(Type<CasterDescriptor>& type) {
  type.Field("position", &CasterDescriptor::position);
  type.Field("angleStart", &CasterDescriptor::angleStart);
  type.Field("angleEnd", &CasterDescriptor::angleEnd);
  type.Field("rotateSpeed", &CasterDescriptor::rotateSpeed);
}

// The ends may come in either order and both count as inside: a swing from 30 to -30 accepts 0 and
// 30.
bool SweepPattern::CasterDescriptor::IsWithinAngle(float angle) const {
  return angle >= std::min(angleStart, angleEnd) && angle <= std::max(angleStart, angleEnd);
}

void SweepPattern::Level::Describe(Type<Level>& type) {
  type.Field("casterDescriptors", &Level::casterDescriptors);
  type.Field("trackingCooldown", &Level::trackingCooldown);
}

void SweepPattern::Describe(Type<SweepPattern>& type) { type.Field("levels", &SweepPattern::levels).Required(); }

const SweepPattern::Level& SweepPattern::level() const { return EntryForLevel(levels, CurrentLevel()); }

float SweepPattern::SweepAngle(const CasterDescriptor& descriptor) const {
  return Lerp(descriptor.angleStart, descriptor.angleEnd, Progress(descriptor.rotateSpeed));
}

// Starts from the present angle of the swing, so a rebuild halfway does not throw the muzzles back
// to angleStart.
void SweepPattern::BuildCasters() {
  for (const CasterDescriptor& swing : level().casterDescriptors)
    casters.emplace_back(swing.position, SweepAngle(swing));
}

void SweepPattern::Update() {
  if (!UpdateAllowed) return;
  for (size_t i = 0; i < casters.size(); ++i) casters[i].ChangeAngle(SweepAngle(level().casterDescriptors[i]));
}

void CasterPatternDynamic::Describe(Type<CasterPatternDynamic>& type) {
  type.Extends<SweepPattern>();
  type.Field("angleCurve", &CasterPatternDynamic::angleCurve).Required();
}

void CasterPatternDynamic::Update() {
  constexpr float kWrapSeconds = 20000;
  SweepPattern::Update();
  // Wraps while a float still resolves steps of about 0.002 seconds; in a far larger sum a frame's
  // delta would be lost to rounding.
  if (UpdateAllowed && (t += Time::delta()) > kWrapSeconds) t = 0;
}

// Maps the sine's -1 to 1 onto 0 to 1. At a rotateSpeed of 2 a swing there and back takes about
// 3.14 seconds.
float CasterPatternPingPong::Progress(float rotateSpeed) const {
  return 0.5f + 0.5f * static_cast<float>(std::sin(rotateSpeed * Time::precise_unscaled_now()));
}

void CasterPatternPingPongTracker::BuildCasters() {
  SweepPattern::BuildCasters();
  locks_.assign(casters.size(), {});
}

// Leaves out the base Update, which would turn held muzzles back to the sine. A muzzle whose
// target has just failed ValidateTarget keeps its angle for this frame and rejoins the swing on
// the next.
void CasterPatternPingPongTracker::Update() {
  if (!UpdateAllowed) return;
  for (size_t i = 0; i < casters.size(); ++i) {
    const CasterDescriptor& swing = level().casterDescriptors[i];
    Lock& lock = locks_[i];
    if (!lock.held) {
      casters[i].ChangeAngle(SweepAngle(swing));
      FindTarget(casters[i], lock, swing);
    } else if (ValidateTarget(lock)) {
      TrackTarget(casters[i], lock, swing);
    }
    if (lock.cooldownLeft > 0) lock.cooldownLeft -= Time::delta();
  }
}

void CasterPatternPingPongTracker::FindTarget(Caster& caster, Lock& lock, const CasterDescriptor& swing) const {
  constexpr float kSightDistance = 20;
  if (lock.cooldownLeft > 0) return;
  const auto hit = Raycast(WorldPosition(caster), caster.Direction, kSightDistance, LayerMask::Of({"enemy"}));
  lock.Target = hit ? hit->collider->object().GetComponentInParent<MoveEnemy>() : nullptr;
  if (lock.Target) TrackTarget(caster, lock, swing);
}

// Starts the cooldown when the target is gone, inactive, or has a Heath below 1.
bool CasterPatternPingPongTracker::ValidateTarget(Lock& lock) const {
  if (lock.Target && lock.Target->object().active_in_hierarchy() && lock.Target->Heath >= 1) return true;
  lock = {.cooldownLeft = level().trackingCooldown};
  return false;
}

void CasterPatternPingPongTracker::TrackTarget(Caster& caster, Lock& lock, const CasterDescriptor& swing) const {
  const float angle = DeltaAngle(90, AngleOf(Vec2(lock.Target->Position()) - WorldPosition(caster)));
  // Leaving the swing drops the lock without a cooldown, so the search may resume on the next
  // frame.
  lock.held = swing.IsWithinAngle(angle);
  if (lock.held) caster.ChangeAngle(angle);
}

void CasterPatternAnimatedCycle::CasterDescriptor::Describe(Type<CasterDescriptor>& type) {
  type.Field("position", &CasterDescriptor::position);
  type.Field("animation", &CasterDescriptor::animation);
}

void CasterPatternAnimatedCycle::Level::Describe(Type<Level>& type) {
  type.Field("casterDescriptors", &Level::casterDescriptors);
}

void CasterPatternAnimatedCycle::Describe(Type<CasterPatternAnimatedCycle>& type) {
  type.Field("levels", &CasterPatternAnimatedCycle::levels).Required();
}

void CasterPatternAnimatedCycle::BuildCasters() {
  for (const CasterDescriptor& muzzle : EntryForLevel(levels, CurrentLevel()).casterDescriptors)
    casters.emplace_back(muzzle.position, muzzle.animation(t));
}

void CasterPatternAnimatedCycle::StartCycle(float timeLeft) {
  // An earlier sweep has to stop first, or two routines would write t in turn.
  cycleRoutine.Stop();
  cycleRoutine = StartRoutine(Sweep(timeLeft));
}

// Over 2 seconds, 0.5 elapsed gives a share of 0.25. A period of 0 or less skips the loop, and
// with it the division, and goes straight to the end.
Routine CasterPatternAnimatedCycle::Sweep(float seconds) {
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::delta()) {
    MoveTo(elapsed / seconds);
    co_await NextFrame();
  }
  // Frames seldom land on the end exactly, so it is set outright.
  MoveTo(1);
}

void CasterPatternAnimatedCycle::MoveTo(float share) {
  t = share;
  SetCurrentLevel(CurrentLevel());
}

}  // namespace voidlark
