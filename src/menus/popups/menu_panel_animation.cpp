/*
 * Slides a panel down to its resting place and fades its shade in step; opening or closing first
 * stops a slide that is still running.
 */
#include "menus/popups/menu_panel_animation.h"

#include "platform/animation/tween.h"
#include "platform/ui/widget.h"

namespace voidlark {

void MenuPanelAnimation::Describe(Type<MenuPanelAnimation>& type) {
  type.Field("startPosOffset", &MenuPanelAnimation::startPosOffset);
  type.Field("target", &MenuPanelAnimation::target).Required();
  type.Field("shade", &MenuPanelAnimation::shade);
  type.Method("Open", &MenuPanelAnimation::Open);
  type.Method("Close", &MenuPanelAnimation::Close);
}

void MenuPanelAnimation::LerpAlpha(Graphic& graphic, float a, float b, float t) {
  SetAlpha(graphic, a + (b - a) * std::clamp(t, 0.f, 1.f));
}

void MenuPanelAnimation::SetAlpha(Graphic& graphic, float alpha) { graphic.color.a = alpha; }

void MenuPanelAnimation::Initialize() {
  defaultPosition = startPosOffset ? Vec2(0) : Vec2(target->local_position());
  inPosition = defaultPosition + Vec2(0, PositionOffset);
  if (shade) defaultAlpha = shade->color.a;
  initialized = true;
}

void MenuPanelAnimation::Open() {
  Interrupt();
  object().SetActive(true);
  StartRoutine(SlideIn());
}

void MenuPanelAnimation::Close() {
  Interrupt();
  object().SetActive(false);
}

// Initialize() runs only once, before the first slide. Measuring again halfway through one would
// take a passing position and a half-faded shade for the resting values.
void MenuPanelAnimation::Interrupt() {
  StopAllRoutines();
  if (!initialized) Initialize();
}

Routine MenuPanelAnimation::SlideIn() {
  return RealTween(AnimationTime, [this](float progress) { Show(progress); });
}

// With rest at y 0 the panel starts at 1200, and progress 0.25 puts it at 900; a shade of 0.8 then
// stands at 0.2.
void MenuPanelAnimation::Show(float progress) {
  target->SetLocalPosition(inPosition + progress * (defaultPosition - inPosition));
  if (shade) LerpAlpha(*shade, 0, defaultAlpha, progress);
}

}  // namespace voidlark
