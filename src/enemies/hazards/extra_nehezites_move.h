#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Carries a hazard along a straight line, and removes it when its time is up.
class ExtraNehezitesMove : public Component {
 public:
  static void Describe(Type<ExtraNehezitesMove>& type);

  static constexpr float kDefaultLifeTime = 10;

  Vec3 startPosition{}, targetPosition{};
  float speed = 0;
  /// Seconds from `StartMoving` to its removal.
  float lifeTime = 0;
  bool isPoolObject = false;
  bool canMove = false;

  /// A child that stays hidden for `startMoveDelay` seconds, or until the target is reached.
  Ref<SceneObject> prefab;
  bool gameObjectDelay = false, showGameObjectIfReachTargetPos = false;
  float startMoveDelay = 0;

  /// Progress counts from when the object started, so a later leg begins part of the way along.
  void StartMoving();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void DelayGameObjectActive() { SetActiveIfPresent(prefab, true); }
  void TimerStart();

  float startTime = 0;
};

/// Removes the object after that many active seconds.
void RemoveAfter(SceneObject& object, float seconds);

/// Anywhere in the field.
Vec3 RandomHazardSpot();

}  // namespace voidlark
