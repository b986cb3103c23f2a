#pragma once

#include <vector>

#include "menus/navigation/menu_back_navigation.h"

namespace voidlark {

/// A layer of `setup`: it makes the button of a feature that has just opened blink, until the player has moved on.
class MenuBlinkers : public MenuBackNavigation {
 public:
  static void Describe(Type<MenuBlinkers>& type);

  /// The player has been on the screen that arms a blinker; leaving it stops the blinker. All share this flag.
  static inline bool blinkingActive = false;

  Ref<SceneObject> blinkingPVPIcon, blinkingSpinWheelIcon, blinkingSurvivalIcon, blinkingBossIcon,
      blinkingQuickBattleIcon, blinkingLootBoxIcon, blinkingDroneButtonIcon, blinkingShieldButtonIcon,
      blinkingEndlessModeIcon;

  /// False also stops every blinker.
  void setBlinkingActive(bool active);
  void disableLootBlinking() { Stop(&MenuBlinkers::lootUIButtonBlinking, blinkingLootBoxIcon); }
  void disableDronesBlinking() { Stop(&MenuBlinkers::droneUIButtonBlinking, blinkingDroneButtonIcon); }
  void disableShieldBlinking() { Stop(&MenuBlinkers::shieldUIButtonBlinking, blinkingShieldButtonIcon); }

  // One tick of each blinker.
  void pvPButtonBlinking() { BlinkForMode(&MenuBlinkers::pvPButtonBlinking, blinkingPVPIcon); }
  void quickBattleButtonBlinking() { BlinkForMode(&MenuBlinkers::quickBattleButtonBlinking, blinkingQuickBattleIcon); }
  void spinWheelButtonBlinking() { BlinkForMode(&MenuBlinkers::spinWheelButtonBlinking, blinkingSpinWheelIcon); }
  void bossButtonBlinking() { BlinkForMode(&MenuBlinkers::bossButtonBlinking, blinkingBossIcon); }
  void endlessModeButtonBlinking() { BlinkForMode(&MenuBlinkers::endlessModeButtonBlinking, blinkingEndlessModeIcon); }
  void survivalButtonBlinking();
  void lootUIButtonBlinking();
  void droneUIButtonBlinking() { BlinkInGarage(&MenuBlinkers::droneUIButtonBlinking, blinkingDroneButtonIcon); }
  void shieldUIButtonBlinking() { BlinkInGarage(&MenuBlinkers::shieldUIButtonBlinking, blinkingShieldButtonIcon); }

  using Blinker = void (MenuBlinkers::*)();

 protected:
  void StartBlinker(Blinker blinker);

 private:
  void BlinkForMode(Blinker blinker, Ref<SceneObject> icon) { Blink(blinker, icon, true, GameState::HomeScene); }
  void BlinkInGarage(Blinker blinker, Ref<SceneObject> icon);
  void Blink(Blinker blinker, Ref<SceneObject> icon, bool toggles, GameState arming_screen);
  void Stop(Blinker blinker, Ref<SceneObject> icon);
};

}  // namespace voidlark
