#pragma once

#include <string>
#include <vector>

#include "platform/content/bindings.h"
#include "platform/patterns/pattern_bullet.h"

namespace voidlark {

class AudioSource;

/// Base of the bullet patterns in shot_kinds.h: `Shot` fires `bulletNum` bullets from its object, volley by volley.
/// Angles are degrees, counter-clockwise from the object's top, or from the target's bearing in the lock-on kinds.
/// A mirrored object fires the mirror image.
class PatternShot : public Component {
 public:
  static void Describe(Type<PatternShot>& type);

  /// How the game sounds a volley of a shot that has a `bulletSoundSample`.
  static inline void (*sound_player)(PatternShot&) = nullptr;

  Ref<SceneObject> bulletPrefab;
  int bulletNum = 10;
  float bulletSpeed = 3;
  /// Units a second, each second, within `minSpeed` and `maxSpeed`.
  float accelerationSpeed = 0;
  float minSpeed = 0.5f, maxSpeed = 30;
  /// Degrees a second, for a bullet's first `turnTime` seconds.
  float accelerationTurn = 0;
  float turnTime = 2;
  /// The middle of the pattern, or where a spiral begins.
  float angle = 0;
  /// Seconds between two volleys.
  float betweenDelay = 0.1f;
  /// A factor on every speed, for whoever arms the shot.
  float speedScale = 1;
  /// While set, the pattern runs on without bullets or sound.
  bool holdFire = false;

  /// What the lock-on and homing kinds look for; the nearest wins. `[enemy, boss]` for the player's side.
  std::vector<std::string> targetTags{"Player"};
  /// A lock-on kind aims each volley anew, rather than only its first.
  bool aiming = true;

  Ref<AudioSource> audioSource;
  bool overrideMute = false, mute = false;
  std::string bulletSoundSample;
  int bossId = 0, shotId = 0;
  /// After each volley.
  AuthoredEvent<> onFired;

  /// Ignored while the last one is still firing. Deactivating the object ends it.
  void Shot();
  bool shooting() const { return firing_.running(); }

 protected:
  virtual Routine Fire() = 0;
  virtual bool LocksOn() const { return false; }

  /// A flight with the shot's settings, at `offset` degrees from the middle of the pattern.
  PatternFlight Flight(float offset) const;
  void Emit(const PatternFlight& flight);
  void Emit(float offset) { Emit(Flight(offset)); }
  /// Sounds the volley just emitted, waits, and takes aim for the next.
  Routine EndVolley(float seconds);
  Routine EndVolley() { return EndVolley(betweenDelay); }
  /// The middle of the pattern, in degrees from the x axis.
  float heading() const { return heading_; }

 private:
  void TakeAim();

  RoutineHandle firing_;
  float heading_ = 90;
  double volley_due_ = 0;
};

}  // namespace voidlark
