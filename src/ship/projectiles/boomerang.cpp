#include "ship/projectiles/boomerang.h"

#include "platform/scene/pool.h"
#include "platform/scene/steering.h"

namespace voidlark {

namespace {

constexpr float kSpin = 720;
constexpr float kDownward = 180;
/// How near to straight down the swing ends, in degrees.
constexpr float kSwingTolerance = 3;
constexpr float kCatchDistance = 0.5f;

}  // namespace

void Boomerang::TravelCurve(Ref<SceneObject> owner, Vec2 pivot, float speed, float turnRate, int turnDirection) {
  StartRoutine(Travel(owner, pivot, speed, turnRate, turnDirection));
}

void Boomerang::LookAt(Vec2 point) { TurnTowards(object(), point); }

void Boomerang::Update() {
  if (object().child_count() > 0) object().child(0)->Rotate(kSpin * Time::delta());
}

Routine Boomerang::Travel(Ref<SceneObject> owner, Vec2 pivot, float speed, float turn_rate, int turn_direction) {
  SceneObject& shot = object();
  LookAt(pivot);
  while (owner && shot.position().y < pivot.y) {
    StepTowards(shot, pivot, speed * Time::delta());
    co_await NextFrame();
  }

  // A quick turn could step over the tolerance and circle for ever.
  while (owner &&
         std::abs(DeltaAngle(shot.rotation(), kDownward)) > std::max(kSwingTolerance, turn_rate * Time::delta() / 2)) {
    shot.Rotate(turn_rate * turn_direction * Time::delta());
    shot.Translate(shot.up() * (speed * Time::delta()));
    co_await NextFrame();
  }

  // It homes ever faster and tighter, so that the thrower cannot outrun it.
  float eagerness = 1;
  while (owner && glm::distance(Vec2(shot.position()), Vec2(owner->position())) > kCatchDistance) {
    TurnTowards(shot, owner->position(), turn_rate * std::min(eagerness, 4.f) * Time::delta());
    shot.Translate(shot.up() * (speed * std::min(eagerness, 3.f) * Time::delta()));
    eagerness += Time::delta() / 2;
    co_await NextFrame();
  }
  Pool::Return(shot);
}

}  // namespace voidlark
