/*
 * Takes one day of the calendar through its states: idle, waiting for its time, and ready to
 * collect. The panel tells each day whether it is collected, next or still to come, and the next
 * one polls DailyRewardManager until its reward is due. A click then adds the reward to the
 * balances, has the manager count the day, and fills the popup that shows what was won.
 */
#include "economy/daily/daily_reward_controll.h"

#include <charconv>

#include "economy/booster_stocks.h"
#include "economy/daily/daily_reward_gui.h"
#include "economy/daily/daily_reward_manager.h"
#include "economy/offers/spec_offer_setup.h"
#include "economy/shop/shop.h"
#include "menus/popups/menu_panel_animation.h"
#include "menus/setup.h"
#include "modes/daily_game_mode_controller.h"
#include "platform/core/lists.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

using enum dailyRewardControll::dailyReward;

constexpr Color kPlain{1, 1, 1, 1}, kCollected{0.5f, 0.5f, 0.5f, 1}, kFlash{0, 1, 0, 1};
constexpr float kFlashSeconds = 0.3f;

/// 0 for a text that is no amount.
int AmountIn(std::string text) {
  // Separators go as well as the x, so "1.500" gives 1500 and "x2" gives 2. Any other letter stops
  // the parse early and gives 0, as does a number too large for an int.
  std::erase_if(text, [](char letter) { return std::string_view("xX,.").find(letter) != std::string_view::npos; });
  int amount = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  return end == text.data() + text.size() ? amount : 0;
}

/// Empty for an item that its kind does not have.
std::string StockOf(dailyRewardControll::dailyReward kind, int item) {
  switch (kind) {
    case Coins: return std::string(keys::kCoins);
    case Diamonds: return std::string(keys::kDiamonds);
    case Gems: return keys::Gem(item);
    case LootBoxes: return item >= 0 && item < std::ssize(kBoxColors) ? std::string(StockKey(kBoxColors[item])) : "";
    case Boosters: return std::string(ItemOrEmpty(keys::kBoosterStocks, item));
    case StartShips: return keys::StartShipStock(item);
  }
  return "";
}

}  // namespace

void dailyRewardControll::Describe(Type<dailyRewardControll>& type) {
  type.Field("selectReward", &dailyRewardControll::selectReward);
  type.Field("selectIcon", &dailyRewardControll::selectIcon);
  type.Field("setValue", &dailyRewardControll::setValue);
  type.Field("icons", &dailyRewardControll::icons).Required();
  type.Field("iconUI", &dailyRewardControll::iconUI).Required();
  type.Field("parent", &dailyRewardControll::parent).Required();
  type.Field("rewardValue", &dailyRewardControll::rewardValue).Required();
  type.Field("dayLabel", &dailyRewardControll::dayLabel).Required();
  type.Field("myButton", &dailyRewardControll::myButton).Required();
  type.Field("moveButton_", &dailyRewardControll::moveButton_).Required();
  type.Field("exitButton", &dailyRewardControll::exitButton);
  type.Field("collectedMark", &dailyRewardControll::collectedMark);
  type.Field("nextMark", &dailyRewardControll::nextMark);
  type.Method("OnClick", &dailyRewardControll::OnClick);
}

void dailyRewardControll::OnLoaded() {
  // Brings the text to one form whatever the scene holds: "2" and "X2" both become "x2", while
  // coins lose the x.
  std::erase_if(setValue, [](char letter) { return letter == 'x' || letter == 'X'; });
  if (selectReward != Coins) setValue.insert(0, 1, 'x');
  // An index past the last picture falls back to the last. For gems this means that kRandomGem
  // survives only if there are at least eleven pictures; with fewer, OnClick would not see it and
  // would draw nothing.
  selectIcon = std::min(selectIcon, static_cast<int>(icons.size()) - 1);
  iconUI->image = icons.at(selectIcon);
  rewardValue->text = setValue;
}

// The common ground of every look, which the other setters call first and then build on. It leaves
// exitButton as it is.
void dailyRewardControll::ResetState() {
  state_ = State::Idle;
  parent->color = iconUI->color = kPlain;
  myButton->interactable = false;
  SetActiveIfPresent(collectedMark, false);
  SetActiveIfPresent(nextMark, false);
}

void dailyRewardControll::SetCollected() {
  ResetState();
  parent->color = iconUI->color = kCollected;
  SetActiveIfPresent(collectedMark, true);
}

void dailyRewardControll::SetNextCollectable() {
  ResetState();
  SetActiveIfPresent(nextMark, true);
  // A reward already due skips the waiting state, and with it the way out of the panel.
  if (DailyRewardManager::RewardDue()) return SetReadyToCollect();
  state_ = State::Waiting;
  SetActiveIfPresent(exitButton, true);
}

void dailyRewardControll::SetReadyToCollect() {
  Log::Info("Van reward!");
  state_ = State::Ready;
  ready_seconds_ = 0;
  myButton->interactable = true;
  SetActiveIfPresent(exitButton, false);
  // The new day's offer shows itself once the calendar is out of its way.
  specOfferSetup::isDailyOffer = false;
  // The shop's videos come back with each day but the first of a round; not with each look at the calendar.
  if (DailyRewardManager::NextRewardIndex() == 0) return;
  Balances::Set(keys::kAdCount, kDailyShopVideos);
  if (shop::instance) shop::instance->refreshADCount();
}

void dailyRewardControll::Update() {
  // Lets a day become ready while the player is looking at it. Leaving Waiting ensures that the
  // steps in SetReadyToCollect run once, not in each frame.
  if (state_ == State::Waiting && DailyRewardManager::RewardDue()) SetReadyToCollect();
  if (state_ != State::Ready) return;
  ready_seconds_ += Time::delta();
  // Changes colour every 0.3 seconds: 0.2 seconds in gives 0 and plain, 0.4 gives 1 and green, 0.7
  // gives 2 and plain again.
  parent->color = static_cast<int>(ready_seconds_ / kFlashSeconds) % 2 == 1 ? kFlash : kPlain;
}

void dailyRewardControll::OnClick() {
  // SetCollected below returns the state to Idle, so a second click cannot grant the reward twice.
  if (state_ != State::Ready) return;
  Log::Info("Daily click: {} Index: {}", object().name(), DailyRewardManager::NextRewardIndex());
  // Drawn once and kept, so that the gem granted and the picture in the popup are the same.
  const int item = selectReward == Gems && selectIcon == kRandomGem ? Random::Range(0, 9) : selectIcon;
  // Grant and count stay together here with no wait between them, so that neither is stored
  // without the other.
  getDailyReward(item);
  setup::instance->saveDailyDate();
  DailyRewardManager::OnRewardCollected();
  setup::newDay = false;
  if (dailyGameModeController::instance) dailyGameModeController::instance->clearDay();
  SetCollected();

  moveButton_->buttonDay->text = dayLabel->text;
  moveButton_->buttonIcon->image = icons.at(item);
  moveButton_->buttonValue->text = setValue;
  moveButton_->animator->Open();
}

void dailyRewardControll::getDailyReward(int item) const {
  const std::string stock = StockOf(selectReward, item);
  // An item without a stock grants nothing, yet OnClick still counts the day.
  if (!stock.empty()) Balances::Add(stock, AmountIn(setValue));
  setup::instance->refreshCoin();
  if (specOfferSetup::instace) specOfferSetup::instace->setTimersUI(true);
}

}  // namespace voidlark
