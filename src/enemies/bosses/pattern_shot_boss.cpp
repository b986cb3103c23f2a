/*
 * Turns the activation of objects into timed fire. `PatternShotBoss` runs one routine that hides
 * its lists, shows one, waits, and goes on to the next. Showing a `PatternShotList` runs its
 * `OnEnable`, which arms the emitters with growing delays. Hiding comes before showing because a
 * list that stayed active would not be enabled again and would not fire.
 */
#include "enemies/bosses/pattern_shot_boss.h"

#include "enemies/bosses/boss_skills.h"
#include "platform/core/random.h"
#include "platform/patterns/pattern_shot.h"
#include "platform/patterns/pattern_shot_controller.h"

namespace voidlark {

void PatternShotList::g_shotList::Describe(Type<g_shotList>& type) {
  type.Field("shotType", &g_shotList::shotType);
  type.Field("shot_list_delay_offset", &g_shotList::shot_list_delay_offset);
}

void PatternShotList::Describe(Type<PatternShotList>& type) {
  type.Field("shotList", &PatternShotList::shotList);
  type.Field("speedFactor", &PatternShotList::speedFactor);
}

void PatternShotList::OnEnable() {
  float delay = 0;
  for (const g_shotList& entry : shotList) {
    if (!entry.shotType) {
      object().SetActive(false);
      return Log::Error("Nincs beállítva pattern:{}", object().name());
    }
    // Switched off first and on again last, so that the emitter is enabled afresh with the delay
    // and speeds already in place.
    entry.shotType->SetActive(false);
    const Ref<PatternShotController> emitter = entry.shotType->GetComponent<PatternShotController>();
    // An entry without a controller stays off, and its offset is not counted.
    if (!emitter) continue;
    // Offsets add up: 0, 1 and 0.5 at a factor of 1 start their emitters at 0, 1 and 1.5 seconds.
    delay += entry.shot_list_delay_offset * BossShotDelayFactor();
    emitter->startOnEnable = true;
    emitter->startOnEnableDelay = delay;
    // Set rather than multiplied onto the old value, so repeated activations do not compound.
    for (const auto& info : emitter->shotList) info.shot->speedScale = speedFactor * BossBulletSpeedFactor();
    entry.shotType->SetActive(true);
  }
}

void PatternShotBoss::shotClips::Describe(Type<shotClips>& type) {
  type.Field("shot_List", &shotClips::shot_List).Required();
  type.Field("shot_list_delay", &shotClips::shot_list_delay);
}

void PatternShotBoss::Describe(Type<PatternShotBoss>& type) {
  type.Field("isLoop", &PatternShotBoss::isLoop);
  type.Field("shotMode", &PatternShotBoss::shotMode);
  type.Field("FirstShotDelay", &PatternShotBoss::FirstShotDelay);
  type.Field("Shot_list_elements", &PatternShotBoss::Shot_list_elements);
}

void PatternShotBoss::OnEnable() {
  if (!Shot_list_elements.empty()) running_ = StartRoutine(Run());
}

Routine PatternShotBoss::Run() {
  const int last = static_cast<int>(Shot_list_elements.size()) - 1;
  do {
    HideLists();
    co_await Seconds(FirstShotDelay * BossShotDelayFactor());
    if (shotMode == s_mode::Random) {
      co_await startLinear(Random::Range(0, last));
      // With four lists the first pass plays one draw and three more. `randomCall` then stays at
      // 3, even when the boss is enabled again, so later passes play a single draw.
      for (; randomCall < last; ++randomCall) co_await startLinear(Random::Range(0, last));
    } else {
      for (int clip = 0; clip <= last; ++clip) co_await startLinear(clip);
      // The opening wait comes once in this mode; the random mode repeats it before each pass.
      FirstShotDelay = 0;
    }
  } while (isLoop);
}

Routine PatternShotBoss::startLinear(int clip) {
  HideLists();
  Shot_list_elements[clip].shot_List->object().SetActive(true);
  co_await Seconds(Shot_list_elements[clip].shot_list_delay * BossShotDelayFactor());
}

void PatternShotBoss::HideLists() {
  // Children that are in no list entry are hidden too.
  for (const Ref<SceneObject> child : object().children()) child->SetActive(false);
  for (const shotClips& clip : Shot_list_elements) clip.shot_List->object().SetActive(false);
}

}  // namespace voidlark
