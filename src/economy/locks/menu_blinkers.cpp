/*
 * Makes menu icons blink by a repeating tick per icon. StartBlinker begins the repetition, and
 * each tick goes through Blink, which may toggle the icon, arms the shared flag on one particular
 * screen and stops the blinker once that screen has been left. setBlinkingActive(false) and the
 * disable methods end the blinking from outside.
 */
#include "economy/locks/menu_blinkers.h"

namespace voidlark {
namespace {

using enum GameState;

constexpr float kBlinkSeconds = 0.3f;

}  // namespace

void MenuBlinkers::Describe(Type<MenuBlinkers>& type) {
  type.Extends<MenuBackNavigation>();
  type.Field("blinkingPVPIcon", &MenuBlinkers::blinkingPVPIcon);
  type.Field("blinkingSpinWheelIcon", &MenuBlinkers::blinkingSpinWheelIcon);
  type.Field("blinkingSurvivalIcon", &MenuBlinkers::blinkingSurvivalIcon);
  type.Field("blinkingBossIcon", &MenuBlinkers::blinkingBossIcon);
  type.Field("blinkingQuickBattleIcon", &MenuBlinkers::blinkingQuickBattleIcon);
  type.Field("blinkingLootBoxIcon", &MenuBlinkers::blinkingLootBoxIcon);
  type.Field("blinkingDroneButtonIcon", &MenuBlinkers::blinkingDroneButtonIcon);
  type.Field("blinkingShieldButtonIcon", &MenuBlinkers::blinkingShieldButtonIcon);
  type.Field("blinkingEndlessModeIcon", &MenuBlinkers::blinkingEndlessModeIcon);
  type.Method("setBlinkingActive", &MenuBlinkers::setBlinkingActive);
  type.Method("disableLootBlinking", &MenuBlinkers::disableLootBlinking);
  type.Method("disableDronesBlinking", &MenuBlinkers::disableDronesBlinking);
  type.Method("disableShieldBlinking", &MenuBlinkers::disableShieldBlinking);
}

void MenuBlinkers::StartBlinker(Blinker blinker) {
  // A flag left true by another blinker would stop this one at its first tick on any other screen.
  blinkingActive = false;
  // A blinker that is already running is cancelled first, since two repetitions of the same tick
  // would toggle the icon twice as often.
  CancelInvoke(blinker);
  InvokeRepeating(blinker, 0, kBlinkSeconds);
}

void MenuBlinkers::setBlinkingActive(bool active) {
  blinkingActive = active;
  // Setting true only arms the flag, so running blinkers stop at their next tick away from their
  // arming screen.
  if (active) return;
  Stop(&MenuBlinkers::quickBattleButtonBlinking, blinkingQuickBattleIcon);
  Stop(&MenuBlinkers::bossButtonBlinking, blinkingBossIcon);
  Stop(&MenuBlinkers::survivalButtonBlinking, blinkingSurvivalIcon);
  Stop(&MenuBlinkers::spinWheelButtonBlinking, blinkingSpinWheelIcon);
  Stop(&MenuBlinkers::pvPButtonBlinking, blinkingPVPIcon);
  Stop(&MenuBlinkers::endlessModeButtonBlinking, blinkingEndlessModeIcon);
  // These three only stop ticking and their icons stay as they are. Their disable methods also
  // hide the icon.
  CancelInvoke(&MenuBlinkers::lootUIButtonBlinking);
  CancelInvoke(&MenuBlinkers::droneUIButtonBlinking);
  CancelInvoke(&MenuBlinkers::shieldUIButtonBlinking);
}

void MenuBlinkers::survivalButtonBlinking() {
  Blink(&MenuBlinkers::survivalButtonBlinking, blinkingSurvivalIcon, GameStateIs(GameMenu) && PreGameStateIs(HomeScene),
        HomeScene);
}

void MenuBlinkers::lootUIButtonBlinking() {
  Blink(&MenuBlinkers::lootUIButtonBlinking, blinkingLootBoxIcon, true, HomeScene);
}

void MenuBlinkers::BlinkInGarage(Blinker blinker, Ref<SceneObject> icon) {
  // The icon toggles only in a garage entered from the home screen, but any visit to the garage
  // arms the blinker.
  Blink(blinker, icon, GameStateIs(Garage) && PreGameStateIs(HomeScene), Garage);
}

void MenuBlinkers::Blink(Blinker blinker, Ref<SceneObject> icon, bool toggles, GameState arming_screen) {
  // Without an icon the tick does nothing, so it does not touch the shared flag either.
  if (!icon) return;
  if (toggles) objectVisibilitychange(icon);
  // For a blinker armed by HomeScene, ticks there keep the flag true, and the first tick on
  // another screen stops it. Before the flag is set, ticks elsewhere let it go on.
  if (GameStateIs(arming_screen)) {
    blinkingActive = true;
  } else if (blinkingActive) {
    Stop(blinker, icon);
  }
}

void MenuBlinkers::Stop(Blinker blinker, Ref<SceneObject> icon) {
  CancelInvoke(blinker);
  blinkingActive = false;
  // The last toggle may have left the icon visible, so it is hidden explicitly.
  Hide(icon);
}

}  // namespace voidlark
