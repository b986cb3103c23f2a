/*
 * Holds the steps that the menu layers share: registering the windows by name, switching groups of
 * them, moving widgets between parents and driving the menu animators by trigger. Hardly any state
 * is kept here; what is on screen is read from the objects themselves and from the game state.
 * Missing objects pass through the helpers as empty references, so a chain such as dock, animator,
 * trigger ends quietly where a link is absent. The dock and the map's animator are not stored but
 * looked up on each call, through the first dock button and through the map's interface.
 */
#include "menus/navigation/menu_windows.h"

#include "foundation/game_state.h"
#include "menus/popups/menu_panel_animation.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

// Keeps the widget's local rotation and scale under the new parent, then puts it on the parent's
// origin. The position is cleared after the move, since it counts from the new parent.
void MoveUnder(Ref<SceneObject> widget, Ref<SceneObject> parent) {
  if (!widget) return;
  widget->SetParent(parent, Keep::LocalPose);
  widget->SetLocalPosition(Vec3(0));
}

}  // namespace

// The registered names repeat the members' spelling exactly, oddities such as "daiyRewardWin"
// included, so renaming a member means deciding about its string too. No field is Required,
// because a window may be absent. `andventureUI` and `andventureBG` are left out, as a map's
// companion hands them over.
void MenuWindows::Describe(Type<MenuWindows>& type) {
  type.Field("mainMenu", &MenuWindows::mainMenu);
  type.Field("mainMenuWin", &MenuWindows::mainMenuWin);
  type.Field("mainMenuCanvas", &MenuWindows::mainMenuCanvas);
  type.Field("mainMenuUI", &MenuWindows::mainMenuUI);
  type.Field("menuCanvas", &MenuWindows::menuCanvas);
  type.Field("mainMenuTextureRender", &MenuWindows::mainMenuTextureRender);
  type.Field("mainMenuPFXTextureRender", &MenuWindows::mainMenuPFXTextureRender);
  type.Field("gameCanvas", &MenuWindows::gameCanvas);
  type.Field("gameCanvas_dummy", &MenuWindows::gameCanvas_dummy);
  type.Field("gameMenuWin", &MenuWindows::gameMenuWin);
  type.Field("quickBattleCanvas", &MenuWindows::quickBattleCanvas);
  type.Field("bossWin", &MenuWindows::bossWin);
  type.Field("bossTextureRenders", &MenuWindows::bossTextureRenders);
  type.Field("pvpScreen", &MenuWindows::pvpScreen);
  type.Field("pvpMenu", &MenuWindows::pvpMenu);
  type.Field("garageUI", &MenuWindows::garageUI);
  type.Field("garageShipWin", &MenuWindows::garageShipWin);
  type.Field("garageDroneWin", &MenuWindows::garageDroneWin);
  type.Field("garageShieldWin", &MenuWindows::garageShieldWin);
  type.Field("garageSkinWin", &MenuWindows::garageSkinWin);
  type.Field("textureRenderGarageFX", &MenuWindows::textureRenderGarageFX);
  type.Field("garageRender", &MenuWindows::garageRender);
  type.Field("gameSkillWheelWin", &MenuWindows::gameSkillWheelWin);
  type.Field("shopObject", &MenuWindows::shopObject);
  type.Field("scrollBG", &MenuWindows::scrollBG);
  type.Field("coinWin", &MenuWindows::coinWin);
  type.Field("diamondWin", &MenuWindows::diamondWin);
  type.Field("lootBoxWin", &MenuWindows::lootBoxWin);
  type.Field("boosterWin", &MenuWindows::boosterWin);
  type.Field("spinWheelUI", &MenuWindows::spinWheelUI);
  type.Field("daiyRewardWin", &MenuWindows::daiyRewardWin);
  type.Field("dailyChallangeObject", &MenuWindows::dailyChallangeObject);
  type.Field("lootBoxObject", &MenuWindows::lootBoxObject);
  type.Field("dailyOfferObject", &MenuWindows::dailyOfferObject);
  type.Field("headerUI", &MenuWindows::headerUI);
  type.Field("header", &MenuWindows::header);
  type.Field("headerBackButton", &MenuWindows::headerBackButton);
  type.Field("profileIcon", &MenuWindows::profileIcon);
  type.Field("fakeBackButton", &MenuWindows::fakeBackButton);
  type.Field("fakeBackShipkButton", &MenuWindows::fakeBackShipkButton);
  type.Field("boosterBackButton", &MenuWindows::boosterBackButton);
  type.Field("leaderboardBackButton", &MenuWindows::leaderboardBackButton);
  type.Field("hideShopButton", &MenuWindows::hideShopButton);
  type.Field("hideShopBackProfile", &MenuWindows::hideShopBackProfile);
  type.Field("backLootBoxButton", &MenuWindows::backLootBoxButton);
  type.Field("beforeMenuButtonObject", &MenuWindows::beforeMenuButtonObject);
  type.Field("backGiantBossButton", &MenuWindows::backGiantBossButton);
  type.Field("backSpinToAdventureButton", &MenuWindows::backSpinToAdventureButton);
  type.Field("backSpinToEndlessModeButton", &MenuWindows::backSpinToEndlessModeButton);
  type.Field("backSpinToPvpButton", &MenuWindows::backSpinToPvpButton);
  type.Field("backGarageToAdventureButton", &MenuWindows::backGarageToAdventureButton);
  type.Field("backGarageToEndlessModeButton", &MenuWindows::backGarageToEndlessModeButton);
  type.Field("backGarageToPvpButton", &MenuWindows::backGarageToPvpButton);
  type.Field("loadingScreen", &MenuWindows::loadingScreen);
  type.Field("screenBlock", &MenuWindows::screenBlock);
  type.Field("mainCamera", &MenuWindows::mainCamera);
  type.Field("mainMenuActiveCamera", &MenuWindows::mainMenuActiveCamera);
  type.Field("profileEditNameButton", &MenuWindows::profileEditNameButton);
  type.Field("hideMenuCanvas", &MenuWindows::hideMenuCanvas);
  type.Field("changeAdventureMenu", &MenuWindows::changeAdventureMenu);
  type.Field("downButtons", &MenuWindows::downButtons);
  type.Field("menuAnimators", &MenuWindows::menuAnimators);
  type.Field("gameMenuAnimator", &MenuWindows::gameMenuAnimator);
  type.Field("quickBattleAnimator", &MenuWindows::quickBattleAnimator);
  type.Field("survivalPanel", &MenuWindows::survivalPanel);
  type.Field("endlessModePanel", &MenuWindows::endlessModePanel);
  type.Field("coinPrint", &MenuWindows::coinPrint);
  type.Field("diamondPrint", &MenuWindows::diamondPrint);

  // These are the public methods. The protected steps, such as CloseShop() and RestoreMap(), are
  // not registered and are meant for the layers built on this class.
  type.Method("enableMainTextureRender", &MenuWindows::enableMainTextureRender);
  type.Method("disableMainTextureRender", &MenuWindows::disableMainTextureRender);
  type.Method("enableAllMainTextureRender", &MenuWindows::enableAllMainTextureRender);
  type.Method("disableAllMainTextureRender", &MenuWindows::disableAllMainTextureRender);
  type.Method("enableMainMenuUI", &MenuWindows::enableMainMenuUI);
  type.Method("disableMainMenuUI", &MenuWindows::disableMainMenuUI);
  type.Method("disableMainCanvas", &MenuWindows::disableMainCanvas);
  type.Method("disableGameCanvas", &MenuWindows::disableGameCanvas);
  type.Method("disablePvPMenu", &MenuWindows::disablePvPMenu);
  type.Method("setMenuCanvas", &MenuWindows::setMenuCanvas);
  type.Method("reinitMainMenu", &MenuWindows::reinitMainMenu);
  type.Method("setDownButtons", &MenuWindows::setDownButtons);
  type.Method("waitedEnableButtons", &MenuWindows::waitedEnableButtons);
  type.Method("resetMenuAnimations", &MenuWindows::resetMenuAnimations);
  type.Method("InOutMenu", &MenuWindows::InOutMenu);
  type.Method("setScreenBlock", &MenuWindows::setScreenBlock);
  type.Method("setDailyChallangeObject", &MenuWindows::setDailyChallangeObject);
  type.Method("setBeforeMenuButton", &MenuWindows::setBeforeMenuButton);
  type.Method("setBackButtonsAdventureMenu", &MenuWindows::setBackButtonsAdventureMenu);
  type.Method("setBackGiantBossButton", &MenuWindows::setBackGiantBossButton);
  type.Method("shopObjectEnable", &MenuWindows::shopObjectEnable);
  type.Method("shopObjectDisable", &MenuWindows::shopObjectDisable);
  type.Method("objectVisibilitychange", &MenuWindows::objectVisibilitychange);
  type.Method("setLootBoxPosition", &MenuWindows::setLootBoxPosition);
  type.Method("setDailyOfferPosition", &MenuWindows::setDailyOfferPosition);
  type.Method("setSkinCamera", &MenuWindows::setSkinCamera);
}

// Both or neither: if one of the two is gone, the other stays as it is.
// enableAllMainTextureRender() has no such condition and shows whichever exists.
void MenuWindows::disableAllMainTextureRender() {
  if (mainMenuPFXTextureRender && mainMenuTextureRender) Hide(mainMenuPFXTextureRender, mainMenuTextureRender);
}

void MenuWindows::setMenuCanvas(bool shown) {
  for (const Ref<SceneObject>& object : hideMenuCanvas) SetActiveIfPresent(object, shown);
}

void MenuWindows::setDownButtons(bool shown) {
  // The first button stands for the whole dock. If it is gone, the remaining buttons are not
  // switched either.
  if (!Dock()) return;
  for (const Ref<SceneObject>& button : downButtons) SetActiveIfPresent(button, shown);
}

// The dock goes on before its trigger is set, so the animator is not addressed on a hidden object.
// Without a dock both lines do nothing.
void MenuWindows::waitedEnableButtons() {
  Show(Dock());
  Fire(AnimatorOf(Dock()), "enableButton");
}

void MenuWindows::resetMenuAnimations() {
  for (const Ref<Animator>& animator : menuAnimators) Rebind(animator);
}

void MenuWindows::InOutMenu() {
  if (GameStateIs(GameState::Shop) && PreGameStateIs(GameState::Garage, GameState::GarageSkin)) return;
  // The first animator decides for the whole list. With the first one gone nothing slides, even if
  // others remain; a gap further along is merely skipped by Fire().
  if (menuAnimators.empty() || !menuAnimators.front()) return;
  for (const Ref<Animator>& animator : menuAnimators) Fire(animator, "out");
}

void MenuWindows::setBackButtonsAdventureMenu(bool shown) {
  SetActiveIfPresent(headerBackButton, shown);
  SetActiveIfPresent(beforeMenuButtonObject, shown);
}

// A call that arrives while the shop is the current state is ignored, so the state has to change
// before this can hide the shop. CloseShop() has no such check.
void MenuWindows::shopObjectDisable() {
  if (!GameStateIs(GameState::Shop)) Hide(shopObject);
}

void MenuWindows::setLootBoxPosition(Ref<SceneObject> parent) { MoveUnder(lootBoxObject, parent); }

void MenuWindows::setDailyOfferPosition(Ref<SceneObject> parent) { MoveUnder(dailyOfferObject, parent); }

// Sets the height only; x stays 0 and z stays -11, so 2 puts the camera at (0, 2, -11) relative to
// its parent. An empty `mainCamera` is filled from the current main camera and kept for later
// calls. With no camera at all, nothing moves.
void MenuWindows::setSkinCamera(float y) {
  if (!mainCamera && Camera::Main()) mainCamera = Camera::Main()->object();
  if (mainCamera) mainCamera->SetLocalPosition(Vec3(0, y, -11));
}

// Empty in, empty out, so that the result can go straight to Fire() or Rebind() without a check
// between.
Ref<Animator> MenuWindows::AnimatorOf(Ref<SceneObject> object) {
  return object ? object->GetComponent<Animator>() : nullptr;
}

void MenuWindows::Fire(Ref<Animator> animator, std::string_view trigger) {
  if (animator) animator->SetTrigger(trigger);
}

void MenuWindows::Rebind(Ref<Animator> animator) {
  if (animator) animator->Rebind();
}

// Matches any part of the name and minds the case: "DownDock_2" counts, "downdock" does not.
// Renaming the dock's object in the scene therefore changes the result.
bool MenuWindows::IsDock(const Animator& animator) {
  return animator.object().name().find("DownDoc") != std::string::npos;
}

Ref<SceneObject> MenuWindows::Dock() const {
  // The emptiness test has to come first, since front() on an empty vector is undefined.
  return !downButtons.empty() && downButtons.front() ? downButtons.front()->parent() : nullptr;
}

// The animator sits on the root above the map's interface, not on the interface object itself.
Ref<Animator> MenuWindows::MapAnimator() const { return andventureUI ? AnimatorOf(andventureUI->root()) : nullptr; }

// The booster tab is not among those that CloseShopTabs() hides; backBoosterShop() takes care of
// that one. The game state is left to the caller.
void MenuWindows::CloseShop() {
  Hide(shopObject, scrollBG);
  CloseShopTabs();
}

void MenuWindows::SlideMapBack() {
  const Ref<Animator> map = MapAnimator();
  if (!map) return;
  // A "showGarage" still waiting in the animator would send the map away again after it came back,
  // so it is cleared before "back" is set.
  map->ResetTrigger("showGarage");
  map->SetTrigger("back");
}

// Does nothing in the main menu, where there is no map. The interface is shown before its animator
// gets the trigger, and is then put back on its parent's origin, wherever it stood before.
void MenuWindows::RestoreMap() {
  if (!andventureUI) return;
  Show(andventureUI);
  SlideMapBack();
  andventureUI->SetLocalPosition(Vec3(0));
  Show(andventureBG);
}

}  // namespace voidlark
