#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// The nearest active object with one of the tags; empty if there is none.
Ref<SceneObject> NearestWithTag(const std::vector<std::string>& tags, Vec2 point);

/// How one bullet of a pattern flies.
struct PatternFlight {
  /// Degrees from the x axis, and units a second.
  float heading = 90;
  float speed = 0;
  /// Units and degrees a second, each second. The turn ends after `turnTime` seconds.
  float accelerationSpeed = 0, accelerationTurn = 0;
  float turnTime = 0;
  float minSpeed = 0, maxSpeed = 0;
  /// Degrees a second at which it steers for its target, also for `turnTime` seconds.
  float homingTurn = 0;
  /// It snakes this many units to either side, so many times a second.
  float waveWidth = 0, waveRate = 0;
};

/// Moves a bullet that a `PatternShot` fired, with its top forward. What the bullet does on contact is up to another
/// component, on its object or on a child. Anyone may return or destroy either: a carrier that lost a child goes too.
class PatternBullet : public Component {
 public:
  static void Describe(Type<PatternBullet>& type);

  /// Seconds after which it is released even if it is still in sight.
  float lifeTime = 10;
  int layerOrder = 0;

  virtual bool isActive() const { return object().active_self(); }
  virtual void SetActive(bool active) { object().SetActive(active); }

  /// `target_tags` matter only to a homing flight.
  void Launch(const PatternFlight& flight, const std::vector<std::string>& target_tags);
  /// Whether it is still as its template made it, and so fit for another flight.
  bool intact() const { return enabled() && object().child_count() >= children_; }

 protected:
  void Awake() override { children_ = object().child_count(); }
  void OnEnable() override { launched_ = false; }

 private:
  void FixedUpdate() override;
  void Steer(float seconds);

  PatternFlight flight_;
  std::vector<std::string> target_tags_;
  Ref<SceneObject> target_;
  /// Where it would be without its wave.
  Vec2 track_{};
  float age_ = 0;
  int children_ = 0;
  bool launched_ = false;
};

}  // namespace voidlark
