/*
 * Links animators and particles with the rest of the game through small, separate components. Some
 * act when their object starts or is enabled, others wait for a call that `Describe` publishes by
 * name. Most of them set a parameter on an animator, and two rebind it first so that the animation
 * begins afresh.
 */
#include "foundation/effects/animation_helpers.h"

#include "foundation/game_state.h"
#include "foundation/index_check.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/render/particles.h"

namespace voidlark {

void AnimationSetting::Describe(Type<AnimationSetting>& type) {
  type.Field("animationName", &AnimationSetting::animationName);
  type.Method("RandomNextClip_EventTrigger", &AnimationSetting::RandomNextClip_EventTrigger);
}

void AnimationSetting::RandomNextClip_EventTrigger() {
  // Checking index 0 catches an empty list, from which nothing could be picked.
  if (!CheckIndex(animationName, 0, "animationName")) return;
  const std::string& picked = Random::Pick(animationName);
  Log::Info("{}", picked);
  Animator& animator = *GetComponent<Animator>();
  // A trigger stays set until a transition uses it. Clearing them all leaves only the new pick, so
  // an older one cannot start a clip later.
  for (const std::string& trigger : animationName) animator.ResetTrigger(trigger);
  animator.SetTrigger(picked);
}

void animExitScript::Exit() {
  Log::Info("Animation exit");
  GetComponent<Animator>()->SetBool("Fire", false);
}

void StopHitBullet::stop_animation() { GetComponent<Animator>()->SetBool("Hit", false); }

void RewardBurstAnimation::Describe(Type<RewardBurstAnimation>& type) {
  type.Field("BurstAnimator", &RewardBurstAnimation::BurstAnimator);
  type.Method("ShowStartAnimation", &RewardBurstAnimation::ShowStartAnimation);
  type.Method("HideStartAnimation", &RewardBurstAnimation::HideStartAnimation);
}

// Fetches the object's own animator on first use if none was assigned, and keeps it. Rebinding
// drops whatever state the last burst left, so both callers set their parameter on a fresh
// animator.
Animator& RewardBurstAnimation::Rebound() {
  if (!BurstAnimator) BurstAnimator = GetComponent<Animator>();
  BurstAnimator->Rebind();
  return *BurstAnimator;
}

void RewardBurstAnimation::ShowStartAnimation() { Rebound().SetTrigger("Running"); }

void RewardBurstAnimation::HideStartAnimation() { Rebound().SetBool("Running", false); }

void animEvent::Describe(Type<animEvent>& type) {
  type.Field("showObjects", &animEvent::showObjects);
  type.Field("myAnimator", &animEvent::myAnimator);
  type.Method("showObject", &animEvent::showObject);
  type.Method("hideObject", &animEvent::hideObject);
  type.Method("enableAnimator", &animEvent::enableAnimator);
  type.Method("disableAnimator", &animEvent::disableAnimator);
  type.Method("waitSnapPosition", &animEvent::waitSnapPosition);
}

void animEvent::showObject(int index) {
  // The index is authored in the animation, so it is checked against the list. A bad one ends the
  // call before anything is switched or logged.
  if (!CheckIndex(showObjects, index, "showObjects")) return;
  SetActiveIfPresent(showObjects[index], true);
  Log::Info("anim event show: {}", index);
}

void animEvent::hideObject(int index) {
  if (!CheckIndex(showObjects, index, "showObjects")) return;
  SetActiveIfPresent(showObjects[index], false);
  Log::Info("anim event hide: {}", index);
}

void animEvent::enableAnimator() {
  if (!myAnimator) return;
  // Rebinding before switching on makes the animation begin at its start instead of where it was
  // stopped. `OnEnable` comes through here too, so this happens each time the object is shown.
  myAnimator->Rebind();
  myAnimator->SetEnabled(true);
}

void animEvent::disableAnimator() {
  if (myAnimator) myAnimator->SetEnabled(false);
  // Logged with the current game state even if there is no animator to switch off.
  Log::Info("Disable gameMenu animator {}", EnumName(CurrentGameState()));
}

void playAnimation::Start() { GetComponent<Particles>()->Play(); }

}  // namespace voidlark
