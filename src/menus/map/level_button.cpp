/*
 * Switches the looks of one level button, while the map that holds it decides when. Opening and
 * animating are independent of each other. The parts besides the button itself are tested before
 * use, because a map may lack them.
 */
#include "menus/map/level_button.h"

#include "foundation/effects/motion.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace voidlark {

void LevelButton::Describe(Type<LevelButton>& type) {
  type.Field("button", &LevelButton::button).Required();
  type.Field("animator", &LevelButton::animator);
  type.Field("label", &LevelButton::label);
  type.Field("background", &LevelButton::background);
  type.Field("face", &LevelButton::face);
  type.Field("starBadge", &LevelButton::starBadge);
  type.Field("lockedMark", &LevelButton::lockedMark);
  type.Field("openMark", &LevelButton::openMark);
  type.Field("marker", &LevelButton::marker);
  type.Field("currentMark", &LevelButton::currentMark);
  type.Field("passedMark", &LevelButton::passedMark);
  type.Field("rewardIcon", &LevelButton::rewardIcon);
  type.Field("rewardAmount", &LevelButton::rewardAmount);
}

// Goes one way, from locked to open, and may be repeated without harm.
void LevelButton::Open() {
  button->interactable = true;
  SetActiveIfPresent(lockedMark, false);
  SetActiveIfPresent(openMark, true);
}

void LevelButton::SetAnimated(bool animated) {
  if (!animator) return;
  // Rebinding comes first, so that an animator being switched off rests in its starting pose
  // instead of freezing halfway through a movement.
  animator->Rebind();
  animator->SetEnabled(animated);
}

}  // namespace voidlark
