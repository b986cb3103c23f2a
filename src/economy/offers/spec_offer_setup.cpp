// Which offer is current, and when its window opens by itself.
#include "economy/offers/spec_offer_setup.h"

#include "economy/daily/daily_reward_manager.h"
#include "economy/shop/shop.h"
#include "foundation/services/analytics.h"
#include "menus/setup.h"
#include "platform/services/services.h"
#include "ship/player.h"

namespace voidlark {
namespace {

// These three name the current offer across restarts: the group's position in its list, the deal's
// position in that group, and whether the list is `extraDays`.
constexpr std::string_view kGroupKey = "LastDailyOfferIndex";
constexpr std::string_view kOfferKey = "LastDailyOfferSubIndex";
constexpr std::string_view kExtraKey = "IsExtraDailyOffer";
constexpr float kShowIntervalSeconds = 600;
constexpr float kRetrySeconds = 2;
constexpr int kFramesPerCountdown = 60;

// Takes the highest day, not the last entry, so groups may be authored in any order. An empty list
// gives 0.
int LastDayOf(const std::vector<dailyOffer>& groups) {
  int last = 0;
  for (const dailyOffer& group : groups) last = std::max(last, group.dailyDealActivationDay);
  return last;
}

}  // namespace

void specOfferSetup::OnEnable() {
  if (!instace) instace = this;
}

void specOfferSetup::Start() {
  // TryShowDailyOffer dereferences `setup::instance` and compares against the server's clock, so
  // Start puts itself off until both are ready.
  if (!setup::instance || !setup::instance->serverTimeInit) return Invoke(&specOfferSetup::Start, 0.5f);
  // An offer that was announced in an earlier menu has its icon from the beginning.
  if (isDailyOffer) isDailyOffer = offerIsActive = TryShowDailyOffer();
  ShowCountdown();
  // Reached only once the wait is over, so the repeated calls of Start don't stack several
  // watches.
  InvokeRepeating(&specOfferSetup::chkOffer, 3, 1);
}

void specOfferSetup::Update() {
  if (Time::frame() % kFramesPerCountdown == 0 && setup::instance) ShowCountdown();
}

DateTime specOfferSetup::actualGameTime() const {
  // A positive debug offset moves the present forward, so a running offer ends that much sooner.
  return ServerClock::CurrentServerTime() + TimeSpan(debug_DayOffset, debug_HourOffset, debug_MinuteOffset, 0);
}

const dailyOffer* specOfferSetup::LastDailyOffer() const {
  // The stored index means nothing without the flag that tells which list it belongs to, and it is
  // checked because the list may be shorter than when it was stored.
  const std::vector<dailyOffer>& groups = Prefs::GetInt(kExtraKey) == 1 ? extraDays : dailyDays;
  const int index = Prefs::GetInt(kGroupKey, -1);
  return index >= 0 && index < std::ssize(groups) ? &groups[index] : nullptr;
}

const DealDescriptor* specOfferSetup::LastDailySubOffer() const {
  const dailyOffer* group = LastDailyOffer();
  if (!group || group->offers.empty()) return nullptr;
  const int index = Prefs::GetInt(kOfferKey, -1);
  // A missing or outdated choice is drawn once and stored, so that later calls return the same
  // deal.
  if (index < 0 || index >= std::ssize(group->offers)) Prefs::SetInt(kOfferKey, group->RandomIndex());
  return &group->offers[Prefs::GetInt(kOfferKey)];
}

bool specOfferSetup::TryShowDailyOffer() {
  const int collected = DailyRewardManager::RewardsCollected();
  const bool extra = collected > LastDayOf(dailyDays);
  // Without extra days the remainder below would divide by zero.
  if (extra && LastDayOf(extraDays) == 0) return false;
  const std::vector<dailyOffer>& groups = extra ? extraDays : dailyDays;
  // The extra days repeat, counted from the very first reward. If the last extra day is 7, then 38
  // collected rewards give (38 - 1) % 7 + 1 = 3.
  const int day = extra ? (collected - 1) % LastDayOf(extraDays) + 1 : collected;
  const auto group = std::ranges::find(groups, day, &dailyOffer::dailyDealActivationDay);
  if (group == groups.end() || group->offers.empty()) return false;
  SetDailyOffer(static_cast<int>(group - groups.begin()), extra);

  const DealDescriptor& deal = *LastDailySubOffer();
  actualDailyDate = setup::instance->dailyTimer;
  // The offer ends a day after `dailyTimer` for each collected reward, plus its own duration: 2
  // rewards and a deal of 8 hours 30 minutes give 2 days, 8 hours and 30 minutes.
  if (extra || !DailyRewardManager::debug_1MinTest) actualDailyDate += TimeSpan(collected, deal.Hours, deal.Minutes, 0);
  return actualDailyDate > actualGameTime();
}

void specOfferSetup::SetDailyOffer(int index, bool extra) {
  // The watch comes through here every second; only a change of group may draw a new deal and
  // report it.
  if (index != Prefs::GetInt(kGroupKey, -1) || extra != (Prefs::GetInt(kExtraKey) == 1)) {
    Prefs::SetInt(kGroupKey, index);
    // Both keys must be stored before LastDailyOffer is called, since it reads them to find the
    // new group.
    Balances::Set(kExtraKey, extra ? 1 : 0);
    const dailyOffer& group = *LastDailyOffer();
    Prefs::SetInt(kOfferKey, group.RandomIndex());
    const DealDescriptor& deal = *LastDailySubOffer();
    if (group.eventID.find_first_not_of(" \t") != std::string::npos) {
      Analytics::Log(group.eventID, {{"offer_name", deal.displayName}, {"offer_id", deal.IAP_ID}});
    }
  }
  const DealDescriptor& deal = *LastDailySubOffer();
  // Done on every call, so that the store also knows a deal that was drawn in an earlier session.
  // UpdateGUI asks the store for the price text, so it comes after.
  Services::Get().store->List({deal.IAP_ID, std::string(keys::kDiamonds), deal.price});
  UpdateGUI();
}

void specOfferSetup::chkOffer() {
  if (!setup::instance || !shop::instance || !shop::instance->loadedID) return;
  offerIsActive = TryShowDailyOffer();
  if (!offerIsActive) {
    // Once cleared, the next running offer counts as new and is announced again.
    isDailyOffer = false;
  } else if (setwin == showOffer::update && !isDailyOffer) {
    Announce();
  }
}

void specOfferSetup::Announce() {
  if (dailyReward->active_self() || Player::instance || Find("ProfileScreen")) {
    // With no interval left, the window may open as soon as the obstacle is gone, even if it was
    // shown only minutes ago.
    DailyOfferShowInterval = 0;
    if (!IsInvoking(&specOfferSetup::RetryWatch)) Invoke(&specOfferSetup::RetryWatch, 0.5f);
    return;
  }
  // ShowCountdown shows the icon only while this is set. From here on the icon is up, whether or
  // not the window follows.
  isDailyOffer = true;
  ShowCountdown();
  // `lastDailyOfferShow` starts at the lowest float, so the first offer of a session always passes
  // the interval.
  if (DailyOfferShowInterval >= Time::unscaled_now() - lastDailyOfferShow || LastDailySubOffer()->soldOut()) return;
  DailyOfferShowInterval = kShowIntervalSeconds;
  showDailyOfferWin();
}

bool specOfferSetup::HomeIsFree() const {
  return !dailyReward->active_self() && GameStateIs(GameState::HomeScene) && PreGameStateIs(GameState::HomeScene);
}

void specOfferSetup::showDailyOfferWin() {
  CancelInvoke(&specOfferSetup::showDailyOfferWin);
  if (!HomeIsFree()) return Invoke(&specOfferSetup::showDailyOfferWin, kRetrySeconds);
  lastDailyOfferShow = Time::unscaled_now();
  Invoke(&specOfferSetup::showOfferWin, 1);
}

void specOfferSetup::showOfferWin() {
  CancelInvoke(&specOfferSetup::showOfferWin);
  // The player may have left the home screen in the second since showDailyOfferWin looked.
  if (!HomeIsFree()) return Invoke(&specOfferSetup::showOfferWin, kRetrySeconds);
  CancelInvoke(&specOfferSetup::showDailyOfferWin);
  // The wait for the home screen has no limit, so the offer may have run out or changed meanwhile.
  offerIsActive = TryShowDailyOffer();
  if (!offerIsActive || LastDailySubOffer()->soldOut()) return;
  // Keeps chkOffer from announcing while the window is up; setOffersUpdate lifts this again.
  setwin = showOffer::dailyOffer;
  specOfferWin->SetActive(true);
  ShowCountdown();
  Analytics::Log("offer_daily_show", {{"offer_id", LastDailySubOffer()->IAP_ID},
                                      {"day", std::to_string(DailyRewardManager::RewardsCollected())}});
}

void specOfferSetup::setOffersUpdate() {
  specOfferWin->SetActive(false);
  // Must come before chkOffer, which announces only in this state.
  setwin = showOffer::update;
  chkOffer();
}

void specOfferSetup::loop100Day() {
  if (!CheatsOn()) return;
  setup::instance->saveFirsStart_DailyReward();
  Log::Info("Debug_OFFset Loop");
}

}  // namespace voidlark
