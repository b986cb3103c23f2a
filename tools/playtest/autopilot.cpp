/*
 * Steers the ship through simulated finger input, one call of Act per frame. The first call with a
 * ship to fly presses the finger below it; later ones pick a goal from what the lookout reports
 * and drag towards it. When the controls would not answer, or a HandsOff lives, the finger is
 * lifted and the lookout forgets.
 */
#include "playtest/autopilot.h"

#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "play/game_manager_behavior.h"
#include "playtest/course.h"
#include "ship/player.h"
#include "ship/ship_drag_control.h"

namespace voidlark::playtest {
namespace {

/// Canvas pixels. A thumb rests below the ship, so as not to hide it, and that keeps it off the boosters too.
constexpr float kThumbBelowShip = 200;

/// The ship's drag control, while it would answer a finger.
Ref<ShipDragControl> Helm() {
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  if (!Player::instance || !level || level->gameOver || Time::scale() == 0 || !Input::focused()) return {};
  const Ref<ShipDragControl> helm = FindOfType<ShipDragControl>();
  return helm && helm->enabled() ? helm : nullptr;
}

}  // namespace

void Autopilot::Act() {
  const Ref<ShipDragControl> helm = manner_ != Manner::Off && interruptions_ == 0 ? Helm() : nullptr;
  const Ref<Camera> camera = Camera::Main();
  if (!helm || !camera) return Lift();

  const Vec2 ship = Player::instance->object().position();
  if (!finger_) {
    finger_ = glm::clamp(camera->WorldToScreen(ship) + Vec2(0, kThumbBelowShip), Vec2(1), CanvasSize() - 1.f);
    // The ship's own place is the goal until the lookout first reports.
    goal_ = ship;
    return Input::PressPointer(*finger_);
  }

  if (manner_ == Manner::Still) return;
  if (lookout_.Watch()) {
    const Ref<CircleCollider> core = Player::instance->GetComponent<CircleCollider>();
    const Situation situation{
        .ship = ship,
        .ship_radius = core ? core->shape().radius : 0,
        .field = Rect::Around({}, camera->view().size() - 2.f * Vec2(helm->x_border, helm->y_border)),
        .goal = goal_,
        .sightings = lookout_.report()};
    goal_ = manner_ == Manner::Well ? SafeGoal(situation) : RecklessGoal(situation);
  }
  // The ship's step for one frame is converted to canvas pixels and divided by the sensitivity: at
  // a sensitivity of 2, moving the ship 10 pixels takes 5 of the finger.
  const Vec2 next = MoveTowards(ship, goal_, kHandSpeed * Time::kFrameSeconds);
  *finger_ += (camera->WorldToScreen(next) - camera->WorldToScreen(ship)) / helm->sensitivity;
  Input::MovePointer(*finger_);
}

void Autopilot::Lift() {
  if (!finger_) return;
  Input::ReleasePointer(*std::exchange(finger_, {}));
  lookout_.Forget();
}

Autopilot::HandsOff::HandsOff(Autopilot& pilot) : pilot_(pilot) {
  // A count and not a flag, so that nested HandsOff objects give the finger back when the last one
  // ends.
  ++pilot_.interruptions_;
  pilot_.Lift();
}

}  // namespace voidlark::playtest
