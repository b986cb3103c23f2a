/*
 * Moves an object from startPosition to targetPosition at a steady speed and removes it when its
 * lifetime ends. StartMoving sets canMove and books TimerStart; Update then works out the position
 * from the time since Start and clears canMove on arrival. Arriving does not end the lifetime, so
 * the object rests at its target until TimerStart returns it to the pool or destroys it.
 */
#include "enemies/hazards/extra_nehezites_move.h"

#include "foundation/effects/lifetime.h"
#include "platform/core/random.h"
#include "platform/scene/pool.h"

namespace voidlark {

void ExtraNehezitesMove::Describe(Type<ExtraNehezitesMove>& type) {
  type.Field("startPosition", &ExtraNehezitesMove::startPosition);
  type.Field("targetPosition", &ExtraNehezitesMove::targetPosition);
  type.Field("speed", &ExtraNehezitesMove::speed);
  type.Field("lifeTime", &ExtraNehezitesMove::lifeTime);
  type.Field("isPoolObject", &ExtraNehezitesMove::isPoolObject);
  type.Field("canMove", &ExtraNehezitesMove::canMove);
  type.Field("prefab", &ExtraNehezitesMove::prefab);
  type.Field("gameObjectDelay", &ExtraNehezitesMove::gameObjectDelay);
  type.Field("showGameObjectIfReachTargetPos", &ExtraNehezitesMove::showGameObjectIfReachTargetPos);
  type.Field("startMoveDelay", &ExtraNehezitesMove::startMoveDelay);
}

void ExtraNehezitesMove::Awake() {
  if (gameObjectDelay || showGameObjectIfReachTargetPos) SetActiveIfPresent(prefab, false);
}

void ExtraNehezitesMove::Start() {
  startTime = Time::now();
  if (gameObjectDelay) Invoke(&ExtraNehezitesMove::DelayGameObjectActive, startMoveDelay);
}

void ExtraNehezitesMove::StartMoving() {
  canMove = true;
  if (lifeTime == 0) lifeTime = kDefaultLifeTime;
  Invoke(&ExtraNehezitesMove::TimerStart, lifeTime);
}

void ExtraNehezitesMove::Update() {
  if (!canMove) return;
  // The place is computed afresh from the start, not added to the last one: from y 5.5 to 5.2 at
  // speed 2, it is at 5.3 after 0.1 seconds and there after 0.15.
  const Vec3 reached = MoveTowards(startPosition, targetPosition, (Time::now() - startTime) * speed);
  object().SetPosition(reached);
  // This exact comparison relies on MoveTowards giving the target itself once the distance is
  // covered.
  if (reached != targetPosition) return;
  canMove = false;
  if (showGameObjectIfReachTargetPos) SetActiveIfPresent(prefab, true);
}

void ExtraNehezitesMove::TimerStart() {
  if (isPoolObject) return Pool::Return(object());
  Destroy(object());
}

void RemoveAfter(SceneObject& object, float seconds) { object.AddComponent<ObjectDestory>()->timer = seconds; }

Vec3 RandomHazardSpot() { return {Random::Range(-2.5f, 2.5f), Random::Range(-4.5f, 4.5f), 0}; }

}  // namespace voidlark
