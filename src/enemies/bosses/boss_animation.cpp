/*
 * Turns calls from content and timers into animator triggers for a boss's firing poses. The
 * triggers form two families, one for numbered shots and one for sides, and both share the same
 * exit trigger. Every change goes through `Choose`, so at most one trigger of a family is left set
 * by it.
 */
#include "enemies/bosses/boss_animation.h"

#include "platform/animation/animator.h"

namespace voidlark {
namespace {

constexpr std::string_view kExit = "animationExit";
constexpr std::string_view kShots[] = {"shot1", "shot2", kExit};
// In the order of `shotName`, whose value is the index: `Center` is 2 and `Exit` is 3.
constexpr std::string_view kSides[] = {"Left", "Right", "Center", kExit};

/// Sets one trigger of a family, and takes back the others.
void Choose(Ref<Animator> animator, std::span<const std::string_view> family, std::string_view trigger) {
  if (!animator) return;
  // A trigger still waiting from an earlier call could otherwise start its pose after the new one.
  for (const std::string_view other : family) animator->ResetTrigger(other);
  animator->SetTrigger(trigger);
}

}  // namespace

void bossAnimController::Describe(Type<bossAnimController>& type) {
  type.Field("bossAnimator", &bossAnimController::bossAnimator).Required();
  type.Method("fireShot1", &bossAnimController::fireShot1);
  type.Method("fireShot2", &bossAnimController::fireShot2);
  type.Method("exitFire", &bossAnimController::exitFire);
}

void bossAnimController::Strike(std::string_view trigger) { Choose(bossAnimator, kShots, trigger); }

void anim_StartFire::Describe(Type<anim_StartFire>& type) {
  type.Field("action", &anim_StartFire::action);
  type.Field("animator", &anim_StartFire::animator);
  type.Field("startDelayTime", &anim_StartFire::startDelayTime);
  type.Field("exitTime", &anim_StartFire::exitTime);
  type.Method("Show", &anim_StartFire::Show);
}

void anim_StartFire::OnEnable() {
  Invoke(&anim_StartFire::StartShot, startDelayTime);
  // Both timers count from the activation: a delay of 0.5 and an exit at 2 leave the pose 1.5
  // seconds.
  if (exitTime > 0) Invoke(&anim_StartFire::ExitTime, exitTime);
}

void anim_StartFire::StartShot() {
  // `Show` has the value 4, past the end of `kSides`, so it must leave before the lookup.
  if (action == shotName::Show) return Show();
  Choose(animator, kSides, kSides[static_cast<size_t>(action)]);
}

void anim_StartFire::ExitTime() { Choose(animator, kSides, kExit); }

}  // namespace voidlark
