// What content may set and call on the menu controller.
#include "menus/popups/profile_control.h"
#include "menus/setup.h"
#include "modes/results/adventure_stars.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"

namespace voidlark {

// Content refers to members by these strings, so a string has to stay as it is when the C++ member
// behind it is renamed.
void setup::Describe(Type<setup>& type) {
  type.Extends<MenuBlinkers>();
  // None of the fields here is marked Required. A scene may leave out profControl, playerStars or
  // the toggles, and the code that uses them tests for that.
  type.Field("profControl", &setup::profControl);
  type.Field("profileBackImage", &setup::profileBackImage);
  type.Field("playerStars", &setup::playerStars);
  // From here to isVideoTimer the members are inherited, not declared in setup itself. They are
  // still registered through setup, because content sees one component.
  type.Field("spinnerButon", &setup::spinnerButon);
  type.Field("spinADButton", &setup::spinADButton);
  type.Field("timerPrint", &setup::timerPrint);
  type.Field("freePrint", &setup::freePrint);
  type.Field("shopVideoButton", &setup::shopVideoButton);
  type.Field("videoTimerPrint", &setup::videoTimerPrint);
  type.Field("globaTimer", &setup::globaTimer);
  type.Field("isVideoTimer", &setup::isVideoTimer);
  type.Field("m_Toggle", &setup::m_Toggle);
  type.Field("m_Toggle_adventure", &setup::m_Toggle_adventure);
  type.Field("userNameInput", &setup::userNameInput);
  type.Field("combatPowerInput", &setup::combatPowerInput);

  type.Method("showADVideo", &setup::showADVideo);
  // A free function rather than a member, offered to content as if it belonged to the menu.
  type.Method("StarNumberLoadBack", &RestoreAndForgetSavedStars);
  type.Method("firstStartChk", &setup::firstStartChk);
  // firstStartChk and WaitToCollectRoutine broadcast this same string, so a new name here must be
  // changed there too.
  type.Method("showLoadingScreen", &setup::showLoadingScreen);
  type.Method("hideLoadingScreen", &setup::hideLoadingScreen);
  type.Method("OnClick_StartAdventure", &setup::OnClick_StartAdventure);
  type.Method("OnClick_StartEndlessMode", &setup::OnClick_StartEndlessMode);
  type.Method("OnClick_StartPVP", &setup::OnClick_StartPVP);
  type.Method("OnClick_survivalBattle", &setup::OnClick_survivalBattle);
  type.Method("OnClick_endlessBattle", &setup::OnClick_endlessBattle);
  // The one menu button here that needs an argument: content passes the name of the battle scene.
  type.Method("OnClick_quickBattle", &setup::OnClick_quickBattle);
  type.Method("OnClick_powerTest", &setup::OnClick_powerTest);
  type.Method("setEndlessModeGarage", &setup::setEndlessModeGarage);
  type.Method("setGarageUI", &setup::setGarageUI);
  type.Method("OnClick_tryShip", &setup::OnClick_tryShip);
  type.Method("setPvpgarage", &setup::setPvpgarage);
  type.Method("delTextureRenders", &setup::delTextureRenders);
  type.Method("delMainTextureRenders", &setup::delMainTextureRenders);
  type.Method("backNewMenu", &setup::backNewMenu);
  type.Method("loadNewMenu", &setup::loadNewMenu);
  type.Method("backMainMenu", &setup::backMainMenu);
  type.Method("destroySetup", &setup::destroySetup);
  type.Method("setADSpin", &setup::setADSpin);
  type.Method("setFreeSpeen", &setup::setFreeSpeen);
  type.Method("pressedButton", &setup::pressedButton);
  type.Method("startSpinnerTimer", &setup::startSpinnerTimer);
  type.Method("startADVideo", &setup::startADVideo);
  type.Method("exitDailyReward", &setup::exitDailyReward);
  // These three developer methods test CheatsOn themselves, so a button wired to them does nothing
  // while cheats are off.
  type.Method("clearPlayerPrefs", &setup::clearPlayerPrefs);
  type.Method("setUser", &setup::setUser);
  type.Method("loadOldMainMenu", &setup::loadOldMainMenu);
  // The name differs from the method on purpose of lookup: content asks for waitedDestroy and gets
  // destroyDontDestroyObjects.
  type.Method("waitedDestroy", &setup::destroyDontDestroyObjects);
}

}  // namespace voidlark
