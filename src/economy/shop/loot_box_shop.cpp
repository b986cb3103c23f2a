/*
 * Sells loot boxes for diamonds and opens them in two steps: selectOpenBoxAnim draws and pays the
 * prizes and switches to the opening window, then openBox takes the box away and starts the
 * colour's wait. Stock and diamonds live in Balances; a shelf keeps only its controls, its price
 * and the isTimer flag. That flag chooses between the open button and the video button, and
 * ShowCountdown keeps it in step with the stored timer. refreshBox redraws the shelves from this
 * state.
 */
#include "economy/shop/loot_box_shop.h"

#include "ads/ad_manager_utilities.h"
#include "economy/date_part_timer.h"
#include "economy/reward_timers.h"
#include "foundation/balances.h"
#include "foundation/services/analytics.h"
#include "modes/results/level_exit.h"
#include "platform/scene/if_present.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

constexpr float kBlinkSeconds = 0.5f;

int Stock(BoxColor color) { return Balances::Of(StockKey(color)); }

// Compares the number with the known colours instead of casting it. A number outside 1 to 3, or a
// colour with no box left, gives an empty result, and the callers return before ShelfOf could
// throw.
std::optional<BoxColor> ColorInStock(int value) {
  for (const BoxColor color : kBoxColors) {
    if (static_cast<int>(color) == value && Stock(color) > 0) return color;
  }
  return std::nullopt;
}

}  // namespace

// The controls marked Required are used below without a null check. The three prints may be
// absent, since they go through PrintTo or SetActiveIfPresent. isTimer is left out because it is
// set while the game runs.
void LootBoxShelf::Describe(Type<LootBoxShelf>& type) {
  type.Field("price", &LootBoxShelf::price);
  type.Field("stockPrint", &LootBoxShelf::stockPrint);
  type.Field("pricePrint", &LootBoxShelf::pricePrint);
  type.Field("countdown", &LootBoxShelf::countdown);
  type.Field("buyButton", &LootBoxShelf::buyButton).Required();
  type.Field("openButton", &LootBoxShelf::openButton).Required();
  type.Field("adButton", &LootBoxShelf::adButton).Required();
  type.Field("opening", &LootBoxShelf::opening).Required();
  type.Field("prizeIcons", &LootBoxShelf::prizeIcons).Required();
  type.Field("prizeTexts", &LootBoxShelf::prizeTexts).Required();
}

void LootBoxShop::Describe(Type<LootBoxShop>& type) {
  type.Field("shelves", &LootBoxShop::shelves).Required();
  type.Field("lootBoxShop", &LootBoxShop::lootBoxShop).Required();
  type.Field("lootBoxAnimWin", &LootBoxShop::lootBoxAnimWin).Required();
  type.Field("prizes", &LootBoxShop::prizes).Required();
  type.Field("blinkingLootBoxIcon", &LootBoxShop::blinkingLootBoxIcon);
  type.Field("lootboxLock", &LootBoxShop::lootboxLock);
  type.Field("unlockLevel", &LootBoxShop::unlockLevel);
  type.Method("buyBox", &LootBoxShop::buyBox);
  type.Method("selectOpenBoxAnim", &LootBoxShop::selectOpenBoxAnim);
  type.Method("openBox", &LootBoxShop::openBox);
  type.Method("refreshBox", &LootBoxShop::refreshBox);
  type.Method("checkLootBoxCnt", &LootBoxShop::checkLootBoxCnt);
}

void LootBoxShop::buyBox(int value) {
  const auto color = static_cast<BoxColor>(value);
  // Throws for a number outside 1 to 3, before any diamonds are taken.
  const int price = ShelfOf(color).price;
  if (Balances::Diamonds() < price) return;
  Balances::Add(keys::kDiamonds, -price);
  Balances::Add(StockKey(color), 1);
  refreshBox();
  RefreshMenuCounters();
}

void LootBoxShop::selectOpenBoxAnim(int value) {
  Log::Info("*** LootBox value: {}  blueBoxe cnt: {}", value, Stock(BoxColor::Blue));
  const std::optional<BoxColor> color = ColorInStock(value);
  if (!color) return;
  const LootBoxShelf& shelf = ShelfOf(*color);
  const std::vector<LootPrize> loot = DrawLoot(*color);
  // The shelf's icon and text lists need an entry for every prize drawn: three for blue, four for
  // silver, five for gold. The prizes are paid here, before the opening window shows.
  for (size_t slot = 0; slot < loot.size(); ++slot) {
    Balances::Add(loot[slot].key(), loot[slot].amount);
    shelf.prizeIcons.at(slot)->image = prizes.at(loot[slot].index);
    shelf.prizeTexts.at(slot)->text = loot[slot].caption();
  }
  RefreshMenuCounters();
  Analytics::Log(fmt::format("lootbox_open_{}", ColorName(*color)));

  // Compares addresses, so shelf must stay a reference into shelves; a copy would match none. The
  // openings of the other colours are switched off.
  for (const LootBoxShelf& each : shelves) each.opening->SetActive(&each == &shelf);
  HideMenuHeader();
  lootBoxShop->SetActive(false);
  lootBoxAnimWin->SetActive(true);
}

void LootBoxShop::openBox(int value) {
  Log::Info("*** LootBox openBox anim: {}", value);
  const std::optional<BoxColor> color = ColorInStock(value);
  if (!color) return;
  Balances::Add(StockKey(*color), -1);
  // Set at once, so that the next redraw offers the video button without waiting for a countdown
  // pass.
  ShelfOf(*color).isTimer = true;
  // A deadline already stored is kept, so a box opened during the wait does not prolong it.
  if (!DatePartTimer{StockKey(*color)}.Read()) RewardTimers::startLootBoxTimer(*color);
  refreshBox();
}

bool LootBoxShop::locked() const { return Balances::Of(keys::kLevelCompleted) < unlockLevel; }

void LootBoxShop::refreshBox() {
  // Comes before the early return, because the lock covers the tab's button and has to be right
  // while the tab itself is closed.
  SetActiveIfPresent(lootboxLock, locked());
  if (!lootBoxShop->active_in_hierarchy()) return;
  for (const BoxColor color : kBoxColors) {
    const LootBoxShelf& shelf = ShelfOf(color);
    if (!Prefs::HasKey(StockKey(color))) Balances::Set(StockKey(color), 0);
    PrintTo(shelf.stockPrint, Stock(color));
    PrintTo(shelf.pricePrint, shelf.price);
    shelf.buyButton->interactable = Balances::Diamonds() >= shelf.price;
    shelf.openButton->object().SetActive(Stock(color) > 0 && !shelf.isTimer);
    shelf.adButton->object().SetActive(Stock(color) > 0 && shelf.isTimer);
    shelf.adButton->interactable = AdManagerUtilities::CanShowRewardedCustomOrder();
  }
}

void LootBoxShop::ShowCountdown(BoxColor color, std::optional<TimeSpan> left) {
  LootBoxShelf& shelf = ShelfOf(color);
  if (left) PrintTo(shelf.countdown, "{}", ShortCountdown(*left));
  SetActiveIfPresent(shelf.countdown, left.has_value());
  // Stores the new state before refreshBox reads it, and redraws the shelves only when the timer
  // starts or stops, not on each pass of the countdown.
  if (std::exchange(shelf.isTimer, left.has_value()) != left.has_value()) refreshBox();
}

void LootBoxShop::checkLootBoxCnt() {
  // Drops a pending call first, so calling this again restarts the blinking instead of adding a
  // second chain. The next call is booked before the early return, so the check goes on while the
  // tab is locked and the mark starts once it unlocks.
  CancelInvoke(&LootBoxShop::checkLootBoxCnt);
  Invoke(&LootBoxShop::checkLootBoxCnt, kBlinkSeconds);
  if (!blinkingLootBoxIcon || locked()) return;
  const bool any = std::ranges::any_of(kBoxColors, [](BoxColor color) { return Stock(color) > 0; });
  // With boxes in stock the mark flips every half second; with none it goes dark and stays so.
  blinkingLootBoxIcon->SetActive(any && !blinkingLootBoxIcon->active_self());
}

}  // namespace voidlark
