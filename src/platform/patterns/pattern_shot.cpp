/*
 * Runs the part of a shot that its kinds share. Shot takes aim and starts the kind's Fire, which
 * emits bullets and awaits EndVolley after each volley. Flight adds an offset to heading_ and Emit
 * mirrors around it, so the aim must not change between the two; EndVolley changes it only once
 * the volley is out.
 */
#include "platform/patterns/pattern_shot.h"

#include "platform/audio/audio_source.h"
#include "platform/patterns/pattern_bullet_pool.h"

namespace voidlark {

void PatternShot::Describe(Type<PatternShot>& type) {
  type.Field("bulletPrefab", &PatternShot::bulletPrefab);
  type.Field("bulletNum", &PatternShot::bulletNum);
  type.Field("bulletSpeed", &PatternShot::bulletSpeed);
  type.Field("accelerationSpeed", &PatternShot::accelerationSpeed);
  type.Field("minSpeed", &PatternShot::minSpeed);
  type.Field("maxSpeed", &PatternShot::maxSpeed);
  type.Field("accelerationTurn", &PatternShot::accelerationTurn);
  type.Field("turnTime", &PatternShot::turnTime);
  type.Field("angle", &PatternShot::angle);
  type.Field("betweenDelay", &PatternShot::betweenDelay);
  type.Field("speedScale", &PatternShot::speedScale);
  type.Field("targetTags", &PatternShot::targetTags);
  type.Field("aiming", &PatternShot::aiming);
  type.Field("audioSource", &PatternShot::audioSource);
  type.Field("overrideMute", &PatternShot::overrideMute);
  type.Field("mute", &PatternShot::mute);
  type.Field("bulletSoundSample", &PatternShot::bulletSoundSample);
  type.Field("bossId", &PatternShot::bossId);
  type.Field("shotId", &PatternShot::shotId);
  type.Field("onFired", &PatternShot::onFired);
  type.Method("Shot", &PatternShot::Shot);
}

void PatternShot::Shot() {
  if (shooting() || !bulletPrefab) return;
  volley_due_ = Time::precise_now();
  TakeAim();
  firing_ = StartRoutine(Fire());
}

void PatternShot::TakeAim() {
  const Vec2 muzzle = object().position();
  const Ref<SceneObject> target = LocksOn() ? NearestWithTag(targetTags, muzzle) : nullptr;
  // The angle changes sides on a mirrored object: with a bearing of 90 and an angle of 30, the
  // heading is 120, or 60 if handedness is -1.
  heading_ = angle * object().pose().handedness() + AngleOf(target ? Vec2(target->position()) - muzzle : object().up());
}

PatternFlight PatternShot::Flight(float offset) const {
  return {.heading = heading_ + offset,
          .speed = bulletSpeed,
          .accelerationSpeed = accelerationSpeed,
          .accelerationTurn = accelerationTurn,
          .turnTime = turnTime,
          .minSpeed = std::min(minSpeed, maxSpeed),
          .maxSpeed = maxSpeed};
}

void PatternShot::Emit(const PatternFlight& flight) {
  // Fire does not notice, so its waits and onFired go on as usual.
  if (holdFire) return;
  PatternFlight scaled = flight;
  if (object().pose().handedness() < 0) {
    // Reflects about the middle: with heading_ at 90, a flight at 120 leaves at 60. Turn and wave
    // change sign too, or the paths would bend the wrong way.
    scaled.heading = 2 * heading_ - flight.heading;
    scaled.accelerationTurn *= -1;
    scaled.waveWidth *= -1;
  }
  for (float* speed : {&scaled.speed, &scaled.accelerationSpeed, &scaled.minSpeed, &scaled.maxSpeed})
    *speed *= speedScale;
  PatternBulletPool::Take(bulletPrefab, object().position())->Launch(scaled, targetTags);
}

Routine PatternShot::EndVolley(float seconds) {
  if (sound_player && !holdFire && !bulletSoundSample.empty()) sound_player(*this);
  onFired();
  // Counted from when the volley was due, so that frames neither stretch a pattern nor limit its rate.
  volley_due_ += seconds;
  // A late frame shortens the wait, and an overdue volley gets none. With a delay of 0.01 s and
  // frames of 0.03 s, about three volleys leave per frame.
  const float left = static_cast<float>(volley_due_ - Time::precise_now());
  if (left > 0) co_await Seconds(left);
  // A kind that does not lock on follows its object's rotation here; a lock-on kind without aiming
  // keeps its first heading.
  if (aiming || !LocksOn()) TakeAim();
}

}  // namespace voidlark
