/*
 * Keeps the top bar in step with the balances and the navigation state. Menu code calls
 * refreshCoin, showHeader and hideHeader when something changes, while LateUpdate regularly checks
 * the buttons back to a map and the profile icon. The map buttons follow the static flags that
 * record where the wheel or the garage was opened from.
 */
#include "menus/navigation/menu_header.h"

#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "garage/garage_setup.h"
#include "menus/navigation/fight_origin.h"
#include "menus/popups/profile_control.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "ship/player.h"

namespace voidlark {
namespace {

using enum GameState;

// Checks fall on frames 0, 10, 20 and so on, so a changed flag can take up to ten frames to show.
constexpr int kFramesPerCheck = 10;

// Home with itself as return point has nothing to go back to. Home with another return point does
// get the button.
bool HasWayBack() {
  if (GameStateIs(HomeScene) && PreGameStateIs(HomeScene)) return false;
  return !GameStateIs(EndlessScene, tryShip, tryDrone, tryShield, BossGame, PvP) && !InFightScene();
}

}  // namespace

std::string FormatCoins(int coins) {
  std::string text = std::to_string(coins);
  // The minus sign counts, so -1234567 has eight characters and stays ungrouped.
  if (text.size() > 7) return text;
  const int first_digit = coins < 0 ? 1 : 0;
  // Working from the right keeps the remaining positions valid: 1234567 gets a dot at 4, then at
  // 1. For -123456 the loop stops at 1, so no dot follows the sign.
  for (int at = static_cast<int>(text.size()) - 3; at > first_digit; at -= 3) text.insert(at, 1, '.');
  return text;
}

void MenuHeader::Describe(Type<MenuHeader>& type) {
  type.Extends<MenuWindows>();
  type.Method("refreshCoin", &MenuHeader::refreshCoin);
  type.Method("showHeader", &MenuHeader::showHeader);
  type.Method("hideHeader", &MenuHeader::hideHeader);
  type.Method("setTopHeaderSortingOrder", &MenuHeader::setTopHeaderSortingOrder);
}

void MenuHeader::refreshCoin() {
  if (coinPrint) coinPrint->text = FormatCoins(Balances::Coins());
  if (diamondPrint) diamondPrint->text = std::to_string(Balances::Diamonds());
  if (garageSetup::instance && garageSetup::instance->object().active_self()) garageSetup::instance->RefreshView();
}

void MenuHeader::showHeader() {
  if (!header) return;
  // Switching it off first restarts a header that was already up, and leaves it off for the wheel.
  Hide(header);
  if (!GameStateIs(SpinWheel)) Show(header);
  SetActiveIfPresent(headerBackButton, HasWayBack());
}

void MenuHeader::hideHeader() {
  if (!IsOn(daiyRewardWin)) Hide(header);
}

void MenuHeader::setTopHeaderSortingOrder(int order) {
  if (header) header->GetComponent<Canvas>()->order = order;
}

void MenuHeader::LateUpdate() {
  if (Time::frame() % kFramesPerCheck != 0) return;
  // While the player's ship is active, the map buttons and the icon are left as they are.
  if (Player::instance && Player::instance->object().active_self()) return;
  ChooseMapButtons();
  if (profileControl::instance && !profileControl::instance->isOpenScreen) {
    SetActiveIfPresent(profileIcon, GameStateIs(HomeScene));
  }
}

// With several flags set, the wheel prefers PvP, then adventure; the garage prefers PvP, then endless.
void MenuHeader::ChooseMapButtons() {
  SetActiveIfPresent(backSpinToPvpButton, isPvpToSpin);
  SetActiveIfPresent(backSpinToAdventureButton, isAdventureToSpin && !isPvpToSpin);
  SetActiveIfPresent(backSpinToEndlessModeButton, isEndlessModeToSpin && !isAdventureToSpin && !isPvpToSpin);

  // The wheel's buttons above depend on the flags alone; these also need the garage to be the
  // current screen.
  const bool garage = GameStateIs(Garage);
  SetActiveIfPresent(backGarageToPvpButton, garage && isPvpToGarage);
  SetActiveIfPresent(backGarageToEndlessModeButton, garage && isEndlessModeToGarage && !isPvpToGarage);
  SetActiveIfPresent(backGarageToAdventureButton,
                     garage && isAdventureToGarage && !isEndlessModeToGarage && !isPvpToGarage);
}

}  // namespace voidlark
