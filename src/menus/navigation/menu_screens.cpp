/*
 * Opens the menu's screens by writing a pair of states, the new screen and the one to return to,
 * and then switching the windows to match. MenuBackNavigation later reads that pair to find the
 * way back, so a wrong second state sends the back button to the wrong place. Some window changes
 * are delayed to let animations play, and the header is redrawn shortly after the state is
 * written. Screens that need a fresh main menu go through ReloadMenu, usually with a menu command
 * stored beforehand.
 */
#include "menus/navigation/menu_screens.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/effects/texture_render.h"
#include "foundation/escape_event.h"
#include "foundation/menu_message.h"
#include "foundation/scene_loader.h"
#include "foundation/scene_names.h"
#include "foundation/services/analytics.h"
#include "menus/map/before_play.h"
#include "menus/map/setup_helper.h"
#include "menus/popups/menu_panel_animation.h"
#include "online/clock/server_clock.h"
#include "online/leaderboards/leaderboard_gui.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"

namespace voidlark {
namespace {

using enum GameState;

// Relies on day_of_week counting from Sunday as 0: Wednesday is 3 and gives "WE".
std::string DayId(DateTime date) {
  constexpr std::array kDays{"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  return kDays[static_cast<int>(date.day_of_week())];
}

}  // namespace

void MenuScreens::Describe(Type<MenuScreens>& type) {
  type.Extends<MenuHeader>();
  type.Method("setHomeState", &MenuScreens::setHomeState);
  type.Method("setMenuAnim", &MenuScreens::setMenuAnim);
  type.Method("setMainMenuState", &MenuScreens::setMainMenuState);
  type.Method("setOptionState", &MenuScreens::setOptionState);
  type.Method("setProfileState", &MenuScreens::setProfileState);
  type.Method("setGarage_gameState", &MenuScreens::setGarage_gameState);
  type.Method("setGarageSkinState", &MenuScreens::setGarageSkinState);
  type.Method("setGameSkillWheel_gameState", &MenuScreens::setGameSkillWheel_gameState);
  type.Method("setSpinWheel_gameState", &MenuScreens::setSpinWheel_gameState);
  type.Method("setGameMenuState", &MenuScreens::setGameMenuState);
  type.Method("setBoss_gameState", &MenuScreens::setBoss_gameState);
  type.Method("setQuickBattleState", &MenuScreens::setQuickBattleState);
  type.Method("changeDailyChalengeState", &MenuScreens::changeDailyChalengeState);
  type.Method("OpenSurvival", &MenuScreens::OpenSurvival);
  type.Method("setPVPMenu", &MenuScreens::setPVPMenu);
  type.Method("setMulti_gameState", &MenuScreens::setMulti_gameState);
  type.Method("setCoinShop", &MenuScreens::setCoinShop);
  type.Method("setDiamondShop", &MenuScreens::setDiamondShop);
  type.Method("setBoosterShop", &MenuScreens::setBoosterShop);
  type.Method("backBoosterShop", &MenuScreens::backBoosterShop);
  type.Method("hideActualUI", &MenuScreens::hideActualUI);
  type.Method("setAdventure_gameState", &MenuScreens::setAdventure_gameState);
  type.Method("CancelAllPurchases", &MenuScreens::CancelAllPurchases);
  type.Method("backBeforeMenu", &MenuScreens::backBeforeMenu);
  type.Method("showGiantBossPanel", &MenuScreens::showGiantBossPanel);
  type.Method("backGiantBossPanel", &MenuScreens::backGiantBossPanel);
  type.Method("backLeaderboard", &MenuScreens::backLeaderboard);
  type.Method("soundClick", &MenuScreens::soundClick);
  type.Method("waitedEnableAnimator", &MenuScreens::waitedEnableAnimator);
}

// Leaves the windows as they are, apart from the main texture render; setMenuAnim is the one that
// clears away what covers the home screen.
void MenuScreens::setHomeState() {
  SetGameState(HomeScene, HomeScene);
  Log::Info("Home screen");
  enableMainTextureRender();
}

void MenuScreens::setMenuAnim() {
  // Until a name has been stored, the call changes neither the windows nor the state.
  if (firstStart) return;
  CloseGarage();
  CloseShop();
  Show(mainMenuUI);
  enableAllMainTextureRender();
  hideHeader();
  ShowHeaderSoon();
  Show(headerUI, mainMenuCanvas);
  Hide(headerBackButton, gameCanvas);
  // Must be written before the delayed showHeader runs. With HomeScene twice it finds no way back
  // and keeps the button hidden.
  SetGameState(HomeScene, HomeScene);
  InOutMenu();
  // This also clears their triggers, so the dock forgets a pending "enableButton".
  resetMenuAnimations();
}

void MenuScreens::setMainMenuState() {
  // With GameMenu as return point, HasWayBack is true even on the home screen, so a later
  // showHeader keeps the button shown below.
  SetGameState(HomeScene, GameMenu);
  Show(mainMenuCanvas, headerBackButton);
  Hide(gameCanvas);
  enableAllMainTextureRender();
}

void MenuScreens::waitProfileNameEdit() {
  if (profileEditNameButton) profileEditNameButton->GetComponent<Button>()->Click();
}

void MenuScreens::setGarage_gameState() {
  Log::Info("Garage from {}", EnumName(CurrentGameState()));
  // The old pair is read before it is overwritten. Looking at both halves keeps the map when
  // something lies over it: from Shop over AdventureScene the garage still returns to
  // AdventureScene, and from a plain home screen to HomeScene.
  SetGameState(Garage, GameStateIs(AdventureScene) || PreGameStateIs(AdventureScene) ? AdventureScene : HomeScene);
  disableAllMainTextureRender();
  Hide(shopObject);
  Show(headerBackButton);
}

void MenuScreens::setGarageSkinState() {
  SetGameState(GarageSkin);
  // Without a textureRender only the state changes; otherwise the old image is switched off before
  // a new texture is made.
  if (!textureRender::instance) return;
  textureRender::instance->disableImg();
  textureRender::instance->CreateTexture();
}

void MenuScreens::setGameSkillWheel_gameState() {
  SetGameState(gameSkillWheel, HomeScene);
  soundClick();
  Show(gameSkillWheelWin, fakeBackButton);
  Hide(mainMenuCanvas);
  disableAllMainTextureRender();
}

void MenuScreens::setSpinWheel_gameState() {
  Log::Info("SpinWheel state: {}", EnumName(CurrentGameState()));
  // Remembered in advance because the state is about to change. From endlessModeMenu the pair
  // becomes SpinWheel and endlessModeMenu, from the shop SpinWheel and HomeScene.
  const bool from_map = GameStateIs(AdventureScene, endlessModeMenu, PvPMenu);
  if (from_map) SlideMapAway();
  SetGameState(SpinWheel, from_map ? CurrentGameState() : HomeScene);
  hideHeader();
  Hide(shopObject, scrollBG, mainMenuTextureRender);
  Show(spinWheelUI);
  Analytics::Log("lucky_wheel_panel");
}

// Also serves as the first step of OpenSurvival and ForceOpen, which build on the canvas shown
// here. BackToHome cancels a pending delayed call of it.
void MenuScreens::setGameMenuState() {
  SetGameState(GameMenu, HomeScene);
  Hide(mainMenuCanvas, menuCanvas);
  Show(gameCanvas);
  Restart(headerBackButton);
  disableAllMainTextureRender();
  if (gameMenuAnimator) {
    gameMenuAnimator->Rebind();
    gameMenuAnimator->SetEnabled(true);
  }
}

void MenuScreens::setBoss_gameState() {
  // HomeScene is stored, but BackToHome treats the boss menu specially and leads to the game menu.
  SetGameState(BossMenu, HomeScene);
  Show(headerUI, headerBackButton);
  Hide(shopObject, scrollBG, menuCanvas, gameCanvas, mainMenuTextureRender, loadingScreen);
  disableAllMainTextureRender();
  Show(bossWin, bossTextureRenders);
  ShowHeaderSoon();
}

void MenuScreens::setQuickBattleState() {
  SetGameState(QuickBattleMenu, GameMenu);
  Fire(AnimatorOf(gameCanvas), "out");
  Rebind(quickBattleAnimator);
  Show(quickBattleCanvas);
  // The canvas stays for half a second so that its "out" animation can be seen. BackToGameMenu
  // cancels this call if the player returns sooner.
  Invoke(&MenuScreens::disableGameCanvas, 0.5f);
  // The day comes from the server's clock, so a wrong date on the device doesn't alter the event.
  Analytics::Log("daily_challenge_open", "day_id", DayId(ServerClock::CurrentServerTime()));
}

void MenuScreens::changeDailyChalengeState() {
  MenuMessage::Store(MenuMessage::kStartQuickBattle);
  Invoke(&MenuScreens::waited_DailyChalengeState, 0.2f);
}

void MenuScreens::waited_DailyChalengeState() {
  // Has to come before the reload, while the pre-level screen can still be found in the scene.
  CancelAllPurchases();
  ReloadMenu(Kept::Destroy);
}

void MenuScreens::OpenSurvival() {
  setGameMenuState();
  Fire(AnimatorOf(gameCanvas), "out");
  if (survivalPanel) survivalPanel->Open();
  // Must follow setGameMenuState, which writes GameMenu and HomeScene. Here GameMenu becomes the
  // return point instead.
  SetGameState(EndlessScene, GameMenu);
}

// Runs as a coroutine: the game menu is set up at once and the panel opens later. With a delay of
// 0 it opens on the next frame, with 0.1 a tenth of a second after that. A null panel leaves just
// the game menu.
Routine MenuScreens::ForceOpen(Ref<MenuPanelAnimation> panel, float delay) {
  setGameMenuState();
  Show(mainMenuWin, gameCanvas);
  if (const Ref<Animator> animator = AnimatorOf(gameCanvas)) {
    animator->Rebind();
    // Set after the Rebind, so that starting the animator afresh doesn't undo it.
    animator->SetBool("wait", true);
  }
  // Activated ahead of the wait, so the panel's object has been on for at least a frame when Open
  // is called.
  if (panel) panel->object().SetActive(true);
  Hide(menuCanvas);
  co_await NextFrame();
  if (delay > 0) co_await Seconds(delay);
  if (panel) panel->Open();
}

void MenuScreens::setPVPMenu() {
  SetGameState(PvPMenu, HomeScene);
  Hide(mainMenuCanvas);
  // waited_backGameState turns the down buttons on again at the next step back.
  setDownButtons(false);
  Show(headerBackButton, pvpMenu);
}

void MenuScreens::setMulti_gameState() {
  // PvP is among the states without a way back, so showHeader offers no back button during the
  // match.
  SetGameState(PvP, PvPMenu);
  Hide(menuCanvas);
  Hide(shopObject, scrollBG);  // The shop can be opened in the moment before the match loads.
  Show(pvpScreen);
  hideHeader();
}

void MenuScreens::setAdventure_gameState() {
  // The same state twice stands for the map with nothing over it. BackToMap then closes an open
  // loot box or, if there is none, leaves the map.
  SetGameState(AdventureScene, AdventureScene);
  Show(headerUI);
  Hide(shopObject, scrollBG);
  ShowHeaderSoon();
}

void MenuScreens::initAdventureMenu() {
  for (const Ref<SceneObject>& object : changeAdventureMenu) {
    // A map that loads at once would otherwise wake them again, along with the root.
    Hide(object);
    Destroy(object, 0.02f);
  }
  // The root now outlives the scene change, so BackToBeforeStart has to destroy it by hand before
  // a new menu is loaded.
  if (mainMenu) KeepAcrossLoads(*mainMenu);
}

void MenuScreens::CancelAllPurchases() {
  // Searched for on each call, since the object may have gone with its scene. One that is found
  // must carry a BeforePlay, as the component is used untested.
  beforePlay = Find("MainBefore");
  if (beforePlay) beforePlay->GetComponent<BeforePlay>()->CancelAllPurchases();
}

void MenuScreens::backBeforeMenu() {
  if (BeforePlay::intance) BeforePlay::intance->OnClick_BackBeforePlay();
  // Tested after the step back. If the state is still selectBooster, the pre-level screen remains
  // in use and the menu animations are left alone.
  if (!GameStateIs(selectBooster)) resetMenuAnimations();
}

void MenuScreens::showGiantBossPanel() {
  Show(backGiantBossButton);
  if (setupHelper::instance) setupHelper::instance->showGiantBossPanel();
}

void MenuScreens::backGiantBossPanel() {
  if (setupHelper::instance) setupHelper::instance->backGiantBossPanel();
}

// The leaderboard's own animation and the map's setup are told separately, so either may be
// absent.
void MenuScreens::backLeaderboard() {
  if (LeaderboardGUI::Instance) Fire(AnimatorOf(LeaderboardGUI::Instance->object()), "back");
  if (setupHelper::instance) setupHelper::instance->backLeaderBoard();
}

void MenuScreens::soundClick() { FXSound::buttonClick01(); }

void MenuScreens::waitedEnableAnimator() { SceneLoader::BroadcastMessage("enableAnimator"); }

// The loading screen goes up before anything is destroyed. Whatever the new menu should read must
// be stored before this call; BackToFight, for one, stores its command first and writes the state
// afterwards.
void MenuScreens::ReloadMenu(Kept kept) {
  showLoadingScreen();
  SceneLoader::destroySetup();
  if (kept == Kept::Destroy) SceneLoader::destroyDontDestroyObjects();
  // An EscapeEvent, if there is one, takes over the way home; the main scene is loaded directly
  // only without it.
  if (EscapeEvent::instance) {
    EscapeEvent::instance->OnClickBackHome();
  } else {
    SceneLoader::LoadScene(scenes::kMain);
  }
}

}  // namespace voidlark
