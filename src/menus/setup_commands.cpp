// Carries out the command that a map or a fight left for the menu.
#include "economy/wheels/win_wheel_control.h"
#include "foundation/game_state.h"
#include "foundation/menu_message.h"
#include "foundation/scene_names.h"
#include "menus/setup.h"
#include "platform/scene/scenes.h"

namespace voidlark {
namespace {

// These commands are valid only on a map scene. On the main scene messageChk drops them, while on
// a map the same command goes on to its branch.
bool IsMapCommand(std::string_view command) {
  using namespace MenuMessage;
  constexpr std::array kCommands{kAdventure,       kStartEndlessMode,     kStartGiantBossMenu,
                                 kAdventureGarage, kAdventureDroneGarage, kAdventureShieldGarage};
  return std::ranges::count(kCommands, command) > 0;
}

}  // namespace

void setup::messageChk() {
  using namespace MenuMessage;
  using enum GameState;
  // While a win wheel exists the command stays stored, so a later call can still carry it out.
  if (winWheelControl::instance) return;
  const std::string command = Stored();
  // The game was closed on its way to a map, whose state would leave the home screen unusable.
  if (Scenes::active_name() == scenes::kMain && IsMapCommand(command)) return Reset();

  if (command == kStartSpin) {
    SetActiveIfPresent(mainMenuCanvas, true);
    setMenuCanvas(false);
    setSpinWheel_gameState();
  } else if (command == kStartQuickBattle) {
    CloseGarageWindows();
    SetActiveIfPresent(mainMenuWin, true);
    SetGameState(QuickBattleMenu, GameMenu);
    setQuickBattleState();
    // A value other than 0 keeps hideLoadingScreen from switching mainMenuCanvas when the server
    // clock becomes ready.
    menuMessage = kGameMenuOpened;
  } else if (command == kStartEndlessMode) {
    SetGameState(endlessModeMenu, endlessModeMenu);
  } else if (command == kAdventure) {
    SetGameState(AdventureScene, AdventureScene);
    Log::Info("*** Start Adventure Mode");
  } else if (command == kStartBossMenu) {
    CloseGarageWindows();
    SetActiveIfPresent(mainMenuWin, true);
    SetGameState(BossMenu, HomeScene);
    setBoss_gameState();
    menuMessage = kBossMenuOpened;
  } else if (command == kStartSurvival) {
    menuMessage = kSurvivalOpened;
    isStartSurvival = true;
    StartRoutine(ForceOpenSurvivalDailyGamePanel());
  } else if (command == kStartGiantBossMenu) {
    SetActiveIfPresent(headerBackButton, true);
    SetGameState(AdventureScene, AdventureScene);
    // The map's companion, which owns the panel, starts after this.
    Invoke(&setup::showGiantBossPanel, 0.1f);
  } else if (command == kNextPvp) {
    // The next match is found on the PvP map, whose lobby the main menu does not hold.
    Reset();
    // This return skips the Reset at the end, so the command had to be cleared before it.
    return OnClick_StartPVP();
  } else if (command == kPvpMenu) {
    Log::Info("*** game-back pvp menu");
    disableAllMainTextureRender();
    SetActiveIfPresent(mainMenuCanvas, false);
    setMenuCanvas(false);
    SetActiveIfPresent(pvpMenu, false);
    CloseGarageWindows();
    setPVPMenu();
    menuMessage = kNoneOpened;
  } else if (command == kStartGameMenu) {
    CloseGarageWindows();
    SetActiveIfPresent(mainMenuWin, true);
    SetGameState(GameMenu, HomeScene);
    SetActiveIfPresent(gameCanvas, false);
    Invoke(&setup::setGameMenuState, 0.5f);
    menuMessage = kGameMenuOpened;
  } else if (command == kStartGarage) {
    OpenShipOrSkinPage();
  } else if (command == kStartDroneGarage) {
    Log::Info("CASE: selectGarageDrone");
    OpenGaragePage(garageDroneWin, Garage, HomeScene, &setup::selectGarageDrone);
  } else if (command == kStartShieldGarage) {
    SetActiveIfPresent(fakeBackShipkButton, false);
    OpenGaragePage(garageShieldWin, Garage, Garage, &setup::selectGarageShield);
  } else if (command == kAdventureGarage || command == kAdventureDroneGarage || command == kAdventureShieldGarage) {
    // All three commands take the same route. The call comes 0.1 seconds later, after the Reset
    // below has run.
    Invoke(&setup::backAdventureGarage, 0.1f);
  } else {
    return;
  }
  // Each branch that gets here has used up its command. Left stored, it would be carried out again
  // at the next check.
  Reset();
}

void setup::CloseGarageWindows() {
  for (const auto& window : {garageShipWin, garageDroneWin, garageShieldWin, textureRenderGarageFX}) {
    SetActiveIfPresent(window, false);
  }
}

// A missing skin entry reads as -1 and leads to the ship page. Any other value, 0 included, leads
// to the skin page; the number itself picks only the page, not the skin shown on it.
void setup::OpenShipOrSkinPage() {
  Log::Info("***  Start GARAGE Message!");
  const int skin = Prefs::GetInt(keys::kStartSkin, -1);
  if (skin == -1)
    return OpenGaragePage(garageShipWin, GameState::Garage, GameState::HomeScene, &setup::selectGarageShip);
  Log::Info("### select garage skin {}", skin);
  OpenGaragePage(garageSkinWin, GameState::GarageSkin, GameState::HomeScene, &setup::selectGarageSkin);
  SetActiveIfPresent(fakeBackShipkButton, true);
}

// Shared opening of the garage windows. `back_to` becomes the previous state: the drone page
// passes HomeScene, while the shield page passes Garage.
void setup::OpenGaragePage(Ref<SceneObject> window, GameState state, GameState back_to, void (setup::*select)()) {
  SetActiveIfPresent(mainMenuCanvas, true);
  setMenuCanvas(false);
  InOutMenu();
  SetActiveIfPresent(window, true);
  setGarage_gameState();
  // Comes after setGarage_gameState so that the pair given by the caller is the one that stands.
  SetGameState(state, back_to);
  // The selection waits 0.2 seconds because the window, just switched on, first restores its own.
  // Disabling the menu in that time cancels the call.
  Invoke(select, 0.2f);
  Log::Info("### select garage");
  menuMessage = kGarageOpened;
  SetActiveIfPresent(textureRenderGarageFX, true);
}

}  // namespace voidlark
