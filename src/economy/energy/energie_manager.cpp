/*
 * Runs the player's energy: spending, buying, and a refill of one point for every ten minutes on
 * the game's clock. Start retries until that clock is usable, then loads the stored energy and the
 * start of the current period. From then on Update keeps one checkEnergie routine going, which
 * credits whole periods and refreshes the labels. Changes after loading go through SetEnergy,
 * which keeps the field, the stored balance and the display in step.
 */
#include "economy/energy/energie_manager.h"

#include "ads/ad_manager_utilities.h"
#include "economy/date_part_timer.h"
#include "menus/setup.h"
#include "modes/results/level_exit.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

constexpr std::string_view kEnergyKey = "actualEnergie";
constexpr DatePartTimer kPeriodStart{"startEnergieDate"};
// `full` compares with this, while the timed refill stops at the maxEnergie field, so change the
// two together.
constexpr int kFullTank = 20;
constexpr int kMinutesPerPoint = 10;

bool ClockUsable() {
  const Ref<setup> menu = setup::instance;
  // A year before 2000 is taken to mean that the time has not been set yet.
  return menu && menu->serverTimeInit && menu->startServerTime.year() >= 2000 && menu->gameTime.year() >= 2000;
}

}  // namespace

void energieManager::Describe(Type<energieManager>& type) {
  type.Field("maxEnergie", &energieManager::maxEnergie);
  // Required because refreshEnergieUI uses it without a check.
  type.Field("refillScreen", &energieManager::refillScreen).Required();
  type.Field("maxLevelButton", &energieManager::maxLevelButton);
  type.Field("energieTimerUI", &energieManager::energieTimerUI);
  type.Field("energie_Print", &energieManager::energie_Print);
  type.Field("refill_Print", &energieManager::refill_Print);
  type.Field("energieTimer_Print", &energieManager::energieTimer_Print);
  type.Field("diamondPriceText", &energieManager::diamondPriceText);
  type.Field("adButton", &energieManager::adButton);
  type.Field("diamondButton", &energieManager::diamondButton);
  type.Field("shopButton", &energieManager::shopButton);
  type.Method("IncEnergie", &energieManager::IncEnergie);
  type.Method("UseDiamond", &energieManager::UseDiamond);
  type.Method("addActualEnergie", &energieManager::addActualEnergie);
}

void energieManager::Start() {
  if (!ClockUsable()) return Invoke(&energieManager::Start, 0.2f);
  energieInitialize();
  // Set last: Update and addActualEnergie do nothing until the stored energy has been loaded.
  Instance = this;
}

void energieManager::Update() {
  if (Instance.get() == this && ClockUsable() && !check_.running()) check_ = StartRoutine(checkEnergie());
}

void energieManager::energieInitialize() {
  // No stored period means a first start, which gets a full tank. This must come before
  // saveEnergieActualTime, which creates the key. A date that exists but cannot be read only
  // restarts the period and leaves the energy alone.
  if (!kPeriodStart.exists()) Balances::Set(kEnergyKey, maxEnergie);
  if (const std::optional<DateTime> start = kPeriodStart.Read()) {
    lastSavedEnergieDate = *start;
  } else {
    saveEnergieActualTime();
  }
  actualEnergie = std::max(Balances::Of(kEnergyKey), 0);
  refreshEnergieUI();
}

Routine energieManager::checkEnergie() {
  const int minutes = static_cast<int>(ellapsedEnergieTime(lastSavedEnergieDate));
  // After 37 minutes, 5 points become 8 if maxEnergie allows it, and a new period starts now.
  if (minutes >= kMinutesPerPoint) {
    // The minutes beyond the last whole period are dropped.
    // Summed wide: a damaged profile may hold any count.
    SetEnergy(
        static_cast<int>(std::clamp<int64_t>(int64_t{actualEnergie} + minutes / kMinutesPerPoint, 0, maxEnergie)));
    saveEnergieActualTime();
  }
  refreshEnergieUI();
  // Update starts no new check while this one waits, which limits them to about ten a second.
  co_await Seconds(0.1f);
}

double energieManager::ellapsedEnergieTime(DateTime lastDate) {
  const TimeSpan span = setup::instance->gameTime - lastDate;
  // The clock has gone back behind the period's start. A fresh period begins, or nothing would be
  // earned until the clock caught up.
  if (span < TimeSpan()) {
    saveEnergieActualTime();
    return 0;
  }
  const int minutes = static_cast<int>(span.total_minutes()) % kMinutesPerPoint;
  // The time left in the period: 23 minutes 40 seconds leave 3 minutes over, and 10 - 3 minutes
  // less 40 seconds is 6:20.
  partTime = TimeSpan(0, kMinutesPerPoint - minutes, -span.seconds());
  return span.total_minutes();
}

void energieManager::saveEnergieActualTime() {
  const DateTime now = setup::instance->gameTime;
  kPeriodStart.Store(now);
  // Read back so that memory holds just what the next start will load. A year from 2000 to 2019
  // passes ClockUsable but not Read, hence the fallback.
  lastSavedEnergieDate = kPeriodStart.Read().value_or(now);
  partTime = TimeSpan(0, kMinutesPerPoint, 0);
}

bool energieManager::full() const { return actualEnergie >= kFullTank; }

void energieManager::SetEnergy(int amount) {
  actualEnergie = amount;
  Balances::Set(kEnergyKey, amount);
  refreshEnergieUI();
}

void energieManager::decEnergie(int val) {
  // Time spent with a full tank earns nothing, so the period starts with the first point spent. It
  // must be tested before SetEnergy lowers the amount.
  if (full()) saveEnergieActualTime();
  SetEnergy(std::max(actualEnergie - val, 0));
  Log::Info("<color=red> Actual energie (dec): </color>{} -{}", actualEnergie, val);
}

void energieManager::IncEnergie(int val) {
  if (!full()) SetEnergy(actualEnergie + val);
}

void energieManager::UseDiamond(int val) {
  // Tested before paying, as IncEnergie ignores a full tank and the diamonds would be gone for
  // nothing.
  if (full() || Balances::Diamonds() < DiamondPrice) return refreshEnergieUI();
  Balances::Add(keys::kDiamonds, -DiamondPrice);
  IncEnergie(val);
  RefreshMenuCounters();
}

void energieManager::addActualEnergie() {
  if (Instance.get() != this) return;
  setup::soundClick();
  RefreshMenuCounters();
  // Shown before the refresh, which skips the screen's labels and buttons while it is hidden.
  refillScreen->SetActive(true);
  refreshEnergieUI();
}

void energieManager::refreshEnergieUI() {
  PrintTo(energie_Print, actualEnergie);
  if (!refillScreen->active_self()) return;
  PrintTo(refill_Print, "{} / {}", actualEnergie, maxEnergie);
  PrintTo(energieTimer_Print, "{}", ShortCountdown(partTime));
  PrintTo(diamondPriceText, DiamondPrice);
  SetActiveIfPresent(maxLevelButton, full());
  SetActiveIfPresent(energieTimerUI, !full());

  // At most one way to refill is offered: a video if there is one, else diamonds if the player has
  // enough, else the shop. A full tank hides all three.
  const bool video = AdManagerUtilities::CanShowRewardedCustomOrder();
  SetActiveIfPresent(adButton, !full() && video);
  const bool diamond = Balances::Diamonds() >= DiamondPrice;
  SetActiveIfPresent(diamondButton, !full() && !video && diamond);
  SetActiveIfPresent(shopButton, !full() && !video && !diamond);
}

}  // namespace voidlark
