/*
 * Rolls the credits from the top each time the panel is enabled, while the per-frame update
 * watches for a touch or key that ends the rolling.
 */
#include "menus/popups/credits_panel.h"

#include "menus/main.h"
#include "menus/popups/menu_panel_animation.h"
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"

namespace voidlark {
namespace {

constexpr float kStillSeconds = 0.5f;

}  // namespace

void CreditsPanel::Describe(Type<CreditsPanel>& type) {
  type.Field("autoScrollSpeed", &CreditsPanel::autoScrollSpeed);
  type.Field("scrollRect", &CreditsPanel::scrollRect).Required();
  type.Field("content", &CreditsPanel::content).Required();
  type.Method("Close", &CreditsPanel::Close);
}

void CreditsPanel::OnEnable() {
  scrollRect->SetNormalizedPosition(1);
  StartAutoScroll();
}

void CreditsPanel::StartAutoScroll() { autoScrollRoutine = StartRoutine(AutoScroll()); }

void CreditsPanel::StopAutoScroll() {
  // The finger that opened the credits is still lifting in their first frame, and must not count.
  if (!autoScrollRoutine || !(Input::pointer_held() || Input::AnyKeyPressed())) return;
  // The handle is emptied as the routine stops, so later frames return early.
  std::exchange(autoScrollRoutine, {}).Stop();
}

// Position 1 is the top and 0 the end, where the loop finishes. Unscaled time keeps it rolling
// while the game is paused: at speed 10, a frame of 0.02 seconds moves the content up 0.2.
Routine CreditsPanel::AutoScroll() {
  co_await RealSeconds(kStillSeconds);
  while (scrollRect->normalized_position() > 0) {
    content->SetLocalPosition(Vec2(content->local_position()) + Vec2(0, autoScrollSpeed * Time::unscaled_delta()));
    co_await NextFrame();
  }
}

void CreditsPanel::Close() {
  GetComponent<MenuPanelAnimation>()->Close();
  Main::instance->OnClick_CloseCredits();
}

}  // namespace voidlark
