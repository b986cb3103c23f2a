// Leads the player from an unlock window to the feature that it announced.
#include <charconv>

#include "menus/setup.h"

namespace voidlark {
namespace {

using enum GameState;

struct ModeAction {
  std::string_view message;
  MenuBlinkers::Blinker blinker;
  /// Otherwise its button is on the home screen.
  bool in_game_menu;
};
constexpr std::string_view kWheelAction = "SpinningWeelMode";
constexpr ModeAction kModeActions[] = {
    {"SurvivalMode", &MenuBlinkers::survivalButtonBlinking, true},
    {"activatedDailyChalange", &MenuBlinkers::quickBattleButtonBlinking, true},
    {"activatedEndlessMode", &MenuBlinkers::endlessModeButtonBlinking, true},
    {"BossMode", &MenuBlinkers::bossButtonBlinking, true},
    {kWheelAction, &MenuBlinkers::spinWheelButtonBlinking, false},
    {"PvpMode", &MenuBlinkers::pvPButtonBlinking, false},
    // The boxes wait on the home screen, beside the ship.
    {"activatedLootBoxUI", &MenuBlinkers::lootUIButtonBlinking, false},
};

/// The item that "garageShip3" names, counted from 0; nothing if the message is not of that kind.
std::optional<int> ItemIn(std::string message, std::string_view kind) {
  const size_t at = message.find(kind);
  if (at == std::string::npos) return std::nullopt;
  message.erase(at, kind.size());
  int number = 0;
  std::from_chars(message.data(), message.data() + message.size(), number);
  return number - 1;
}

}  // namespace

void setup::chkLockSystemActionMessage() {
  if (lockSystemActionMessage.empty()) return;
  if (lockSystemActionMessage == "ShowPowerUpBooster" || lockSystemActionMessage == "activatedGift") {
    return lockSystemActionMessage.clear();
  }
  if (!GameStateIs(HomeScene) && backMain) {
    // The fresh main menu finds the message still pending.
    backMain = false;
    return backMainMenu();
  }

  const std::string message = std::exchange(lockSystemActionMessage, {});
  const auto mode = std::ranges::find(kModeActions, message, &ModeAction::message);
  if (mode == std::end(kModeActions)) return GuideToGarage(message);
  if (mode->in_game_menu) {
    Show(mainMenuWin);
    CloseGarageWindows();
    setGameMenuState();
    menuMessage = kGameMenuOpened;
  } else {
    SetGameState(HomeScene, HomeScene);
  }
  if (message == kWheelAction) EndSpinWait();
  StartBlinker(mode->blinker);
}

void setup::GuideToGarage(const std::string& message) {
  const auto open = [this](Ref<SceneObject> window, int item, GameState back_to) {
    lockSystemShipCount = item;
    OpenGaragePage(window, Garage, back_to, &setup::naviShip);
  };
  CancelInvoke(&MenuBlinkers::pvPButtonBlinking);
  if (const auto ship = ItemIn(message, "garageShip")) {
    open(garageShipWin, *ship, HomeScene);
  } else if (const auto drone = ItemIn(message, "garageDrone")) {
    open(garageDroneWin, *drone, HomeScene);
  } else if (const auto shield = ItemIn(message, "garageShield")) {
    open(garageShieldWin, *shield, Garage);
  } else if (ItemIn(message, "activatedDroneUI")) {
    open(garageShipWin, 0, HomeScene);
    StartBlinker(&MenuBlinkers::droneUIButtonBlinking);
  } else if (ItemIn(message, "activatedShieldUI")) {
    open(garageShipWin, 0, HomeScene);
    StartBlinker(&MenuBlinkers::shieldUIButtonBlinking);
  }
}

}  // namespace voidlark
