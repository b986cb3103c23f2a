/*
 * Turns the slot on which a prize wheel stops into a payment and a filled prize window. Each row
 * of a constant table becomes a content method of its own when the type is described, and all of
 * these end in `Pay`, which credits the stock, reports the prize, counts the spin and shows the
 * winner. A random gem takes a separate path that only counts and shows. The count starts again
 * whenever the component is enabled, and the developer's test loop reads it to know when to stop.
 */
#include "economy/wheels/spin_wheel_controller.h"

#include "economy/grants.h"
#include "economy/wheels/win_wheel_control.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/services/analytics.h"
#include "modes/results/level_exit.h"
#include "platform/core/random.h"
#include "platform/ui/print.h"
#include "platform/ui/prize_wheel.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

struct WheelPrize {
  /// Follows "SpinResult" in the method's name.
  std::string_view name;
  /// Empty for no prize, and for a start ship.
  std::string_view stock;
  // How much of `stock` is added; it has no effect where the stock stays empty.
  int amount;
  /// Among the wheel's `winner_pictures`.
  int picture;
  /// As analytics know it.
  std::string_view item;
  std::string_view caption = {}, title = {}, description = {};
  int start_ship = 0;
};

// Ship 3, for example, gets picture 2 and is reported as "ship04". The stock stays empty because
// its key is built from `start_ship` when the prize is paid.
constexpr WheelPrize Ship(std::string_view name, int ship, std::string_view item) {
  return {name, {}, 1, ship - 1, item, {}, "Start ship", {}, ship};
}

// A booster always pays one piece, and its title is the same for all, so the description has to
// tell them apart.
constexpr WheelPrize Booster(std::string_view name, std::string_view stock, int picture, std::string_view item,
                             std::string_view description) {
  return {name, stock, 1, picture, item, {}, "Booster", description};
}

// Shared by the row "None" and by the random gem, whose own pictures show the prize.
constexpr int kNoPrizePicture = 17;

// Content finds a row by its name, so rows may change places but a renamed one loses its callers.
// In the gem rows the name runs one ahead of the stock: "Gem2" adds to "gem1" and is reported as
// "gem2".
constexpr WheelPrize kPrizes[] = {
    Ship("Ship1", 1, "ship02"),
    Ship("Ship2", 2, "ship03"),
    Ship("Ship3", 3, "ship04"),
    Ship("Ship4", 4, "ship05"),
    Ship("Ship5", 5, "ship06"),
    Ship("Ship6", 6, "ship07"),
    Ship("Ship7", 7, "ship08"),
    Ship("Ship8", 8, "ship09"),
    Ship("Ship9", 9, "ship10"),
    Booster("Life", keys::kExtraLifeStock, 9, "b_life", "Extra life"),
    Booster("Bomb", keys::kBombStock, 10, "b_bomb", "Bomb booster"),
    Booster("Retarder", keys::kRetarderStock, 12, "b_retarder", "Retarder"),
    Booster("Shield", keys::kShieldStock, 16, "b_shield", "Shield booster"),
    Booster("Bullet", keys::kBulletStock, 18, "b_powerup", "Power booster"),
    Booster("SuperPower", keys::kSuperPowerStock, 20, "b_super", "Superpower"),
    {"Coins1000", keys::kCoins, 1000, 13, "coin1000", "1.000 coins"},
    {"Coins2000", keys::kCoins, 2000, 21, "coin2000", "2.000 coins"},
    {"Coins3000", keys::kCoins, 3000, 22, "coin3000", "3.000 coins"},
    {"Coins5000", keys::kCoins, 5000, 11, "coin5000", "5.000 coins"},
    {"Coins10000", keys::kCoins, 10000, 15, "coin10000", "10.000 coins"},
    {"Diamonds1", keys::kDiamonds, 1, 14, "diamond1", "1 diamond"},
    {"Diamonds2", keys::kDiamonds, 2, 19, "diamond2", "2 diamonds"},
    {"Diamonds3", keys::kDiamonds, 3, 23, "diamond3", "3 diamonds"},
    {"DroneCard", keys::kDroneCards, 1, 24, "dronecard", "Drone card"},
    {"ShieldCard", keys::kShieldCards, 1, 25, "shieldcard", "Shield card"},
    {"BlueLootBox", keys::kBlueLootBox, 1, 27, "bluelootbox", "Blue box"},
    {"SilverLootBox", keys::kSilverLootBox, 1, 28, "silverlootbox", "Silver box"},
    {"Gem2", "gem1", 1, 29, "gem2", "Amber gem"},
    {"Gem3", "gem2", 1, 30, "gem3", "Topaz gem"},
    {"None", {}, 0, kNoPrizePicture, "none", "No luck this time"},
};

constexpr int kTestSpins = 100;

}  // namespace

void SpinWheelController::Describe(Type<SpinWheelController>& type) {
  type.Field("spinWheel", &SpinWheelController::spinWheel).Required();
  type.Field("winTitle", &SpinWheelController::winTitle);
  type.Field("winDescription", &SpinWheelController::winDescription);
  type.Field("winAmount", &SpinWheelController::winAmount);
  type.Field("spinText", &SpinWheelController::spinText);
  type.Method("SpinResultRandomGem", &SpinWheelController::SpinResultRandomGem);
  type.Method("spin100X", &SpinWheelController::spin100X);
  // A method registered for content carries no row number, so each row gets its own instance of
  // `SpinResult`, with the number fixed at compile time. The row "Bomb" thus answers to
  // "SpinResultBomb".
  [&]<size_t... kRow>(std::index_sequence<kRow...>) {
    (type.Method(fmt::format("SpinResult{}", kPrizes[kRow].name), &SpinWheelController::SpinResult<kRow>), ...);
  }
  (std::make_index_sequence<std::size(kPrizes)>());
}

void SpinWheelController::Pay(size_t row) {
  const WheelPrize& prize = kPrizes[row];
  std::string stock(prize.stock), description(prize.description);
  // Only ship rows have a `start_ship` above 0. Their stock key and the ship's name are looked up
  // here, as a constant table cannot hold them.
  if (prize.start_ship > 0) {
    stock = keys::StartShipStock(prize.start_ship);
    description = Grants::shipsData().at(prize.start_ship)->shipName;
  }
  // The row "None" has no stock, so no balance changes, yet the spin is still reported and
  // counted.
  if (!stock.empty()) Balances::Add(stock, prize.amount);
  Analytics::Log("lucky_wheel_reward", "result_item", prize.item);
  ++spinCnt;

  refreshRewardUI(prize.title, description);
  PrintTo(winAmount, "{}", prize.caption);
  spinWheel->ShowWinner(prize.picture);
  // Comes after the balance has changed, so that the counters show the new sum.
  RefreshMenuCounters();
}

void SpinWheelController::SpinResultRandomGem() {
  ++spinCnt;
  // Without arguments this blanks the title and the description and prints the new count.
  refreshRewardUI();
  spinWheel->ShowWinner(kNoPrizePicture);
}

void SpinWheelController::clearReward() {
  spinCnt = 0;
  refreshRewardUI();
}

void SpinWheelController::refreshRewardUI(std::string_view title, std::string_view description) {
  PrintTo(winTitle, "{}", title);
  PrintTo(winDescription, "{}", description);
  PrintTo(spinText, spinCnt);
}

void SpinWheelController::spin100X() {
  const Ref<winWheelControl> control = winWheelControl::instance;
  if (!CheatsOn() || !control) return;
  // The button is away while the test runs and returns with the hundredth counted spin, which also
  // ends the loop.
  control->spinnerButton->SetActive(spinCnt >= kTestSpins);
  if (spinCnt >= kTestSpins) return;
  // Goes straight to what follows a video, so no ad is played. The count rises only when a slot
  // reports its result, not here.
  control->getWatchedAD();
  Invoke(&SpinWheelController::closeRewardButton, 7);
  // Calls itself again after 5 to 12 seconds. Each round checks the cheats and the wheel anew, so
  // losing either one stops the test.
  Invoke(&SpinWheelController::spin100X, Random::Range(5.f, 12.f));
}

void SpinWheelController::closeRewardButton() { SetActiveIfPresent(spinWheel->winner_window, false); }

}  // namespace voidlark
