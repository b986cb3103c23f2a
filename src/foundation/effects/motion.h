// Helpers that keep an object turning or in its place.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Turns its object at a steady 100 degrees a second.
class Rotate : public Component {
  void Update() override { object().Rotate(100 * Time::delta()); }
};

/// Turns its object at ten times `speed` degrees a second; with both directions or neither, not at all.
class GameobjectRotater : public Component {
 public:
  static void Describe(Type<GameobjectRotater>& type);

  bool leftDir = false, rightDir = false;
  float speed = 0;

 private:
  void Update() override { object().Rotate(static_cast<float>(leftDir - rightDir) * speed * 10 * Time::delta()); }
};

/// Turns its object, perhaps from a random angle and through a pause.
class RotateFlexible : public Component {
 public:
  static void Describe(Type<RotateFlexible>& type);

  float anglesPerSecond = 0;
  bool randomStart = false;
  bool unscaledTime = false;

 private:
  void Start() override;
  void Update() override;
};

/// Turns the first of its siblings, such as the ring around the current level's button.
class levelSelectorRot : public Component {
  static constexpr float kDegreesPerFrame = 1.5f;

  void OnEnable() override { ring_ = object().parent()->child(0); }
  void LateUpdate() override { ring_->Rotate(kDegreesPerFrame); }

  Ref<SceneObject> ring_;
};

/// Holds one object at the position of another.
class LockObjTootherObject : public Component {
 public:
  static void Describe(Type<LockObjTootherObject>& type);

  Ref<SceneObject> follower, lockedTo;
  /// On.
  bool e = true;

 private:
  void Update() override;
};

/// Moves its object to the height of another when it appears.
class snapPosition : public Component {
 public:
  static void Describe(Type<snapPosition>& type) { type.Field("snapYpos", &snapPosition::snapYpos).Required(); }

  Ref<SceneObject> snapYpos;

 private:
  void OnEnable() override { object().SetPosition(Vec2(object().position().x, snapYpos->position().y)); }
};

}  // namespace voidlark
