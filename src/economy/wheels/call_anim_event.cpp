/*
 * Passes calls from the wheels and their animations on to the main menu and the victory screen, so
 * that content can reach both through one component. Calls to the menu go through
 * `setup::instance` and do nothing while there is none. The end of a lucky wheel spin is decided
 * here: the menu's spin button is either hidden or put on its timer, and the screen block is
 * lifted after both.
 */
#include "economy/wheels/call_anim_event.h"

#include "ads/ad_manager.h"
#include "ads/ad_manager_utilities.h"
#include "menus/setup.h"
#include "modes/results/victory.h"

namespace voidlark {

void callAnimEvent::Describe(Type<callAnimEvent>& type) {
  type.Field("bgObject", &callAnimEvent::bgObject);
  type.Field("button", &callAnimEvent::button);
  type.Field("exitButton", &callAnimEvent::exitButton);
  type.Field("victory", &callAnimEvent::victory);
  type.Method("startSpinnerTimer", &callAnimEvent::startSpinnerTimer);
  type.Method("showSkillButton", &callAnimEvent::showSkillButton);
  type.Method("wheelBackMenu", &callAnimEvent::wheelBackMenu);
  type.Method("showHeader", &callAnimEvent::showHeader);
  // Bound straight to the method of `setup`, so this class needs no relay for it.
  type.Method("clickSound", &setup::soundClick);
  type.Method("showBG", &callAnimEvent::showBG);
  type.Method("hideBG", &callAnimEvent::hideBG);
  type.Method("enableExitButton", &callAnimEvent::enableExitButton);
  type.Method("disableExitButton", &callAnimEvent::disableExitButton);
  type.Method("hideButton", &callAnimEvent::hideButton);
}

void callAnimEvent::startSpinnerTimer() {
  Log::Info("Start Spinner Timer!");
  const Ref<setup> menu = setup::instance;
  if (!menu) return;
  // All three must hold to skip the timer: `ADSpin` not set, ads ready, and the rewarded order
  // allowing one.
  if (!menu->ADSpin && AdManager::AdsReady() && AdManagerUtilities::CanShowRewardedCustomOrder()) {
    menu->hideSpinButton();
    Log::Info("Hide Spin Button");
  } else {
    menu->startSpinnerTimer();
  }
  menu->setScreenBlock(false);
}

void callAnimEvent::showSkillButton() {
  if (setup::instance) setup::instance->checkSpinButton();
}

void callAnimEvent::wheelBackMenu() {
  if (victory && victory->active_and_enabled()) victory->wheelBackMenu();
}

void callAnimEvent::showHeader() {
  if (setup::instance) setup::instance->showHeader();
}

}  // namespace voidlark
