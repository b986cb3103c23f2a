/*
 * Shows the quick battles as cards, takes diamonds for a start and prepares the prizes. Build
 * works out which battles belong to the current day, and ShowCard picks at most one of the four
 * buttons from the state stored in the preferences. A battle's number counts from 1 in the stored
 * keys and in button, while the vectors count from 0. setButtonCnt has to come before
 * setQuickBattleState, which writes under the number it left. Prizes travel on through the static
 * list in setup.
 */
#include "modes/quick_battle_controller.h"

#include "ads/ad_manager_utilities.h"
#include "foundation/audio/fx_sound.h"
#include "menus/setup.h"
#include "modes/endless_mode_rewards.h"
#include "modes/results/level_exit.h"
#include "platform/core/enum_names.h"
#include "platform/ui/button.h"
#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

constexpr int kFirstGemIcon = 14;
constexpr Color kRestingTint{0.7529412f, 0.7529412f, 0.7529412f, 0.7529412f}, kActiveTint{1, 1, 1, 1};
constexpr Vec2 kRestingIcon{216.6945f, -73}, kActiveIcon{216.6945f, -57.30573f};

std::string StateKey(int number) { return fmt::format("quickBattleState{}", number); }

}  // namespace

void _prize::Describe(Type<_prize>& type) {
  type.Field("prizeType", &_prize::prizeType);
  type.Field("amount", &_prize::amount);
}

// isActive has no entry here because Build works it out afresh each time.
void qbEvent::Describe(Type<qbEvent>& type) {
  type.Field("header", &qbEvent::header);
  type.Field("description", &qbEvent::description);
  type.Field("image", &qbEvent::image);
  type.Field("activeDays", &qbEvent::activeDays);
  type.Field("prizes", &qbEvent::prizes).Required();
  type.Field("DiamondPrice", &qbEvent::DiamondPrice);
  type.Field("diamondPriceText", &qbEvent::diamondPriceText).Required();
  type.Field("headerPrint", &qbEvent::headerPrint).Required();
  type.Field("descriptionPrint", &qbEvent::descriptionPrint).Required();
  type.Field("icon", &qbEvent::icon).Required();
  type.Field("Bg", &qbEvent::Bg).Required();
  type.Field("iconBg", &qbEvent::iconBg).Required();
  type.Field("inActiveButton", &qbEvent::inActiveButton).Required();
  type.Field("activeButton", &qbEvent::activeButton).Required();
  type.Field("ADButton", &qbEvent::ADButton).Required();
  type.Field("DiamondButton", &qbEvent::DiamondButton).Required();
}

void quickBattleController::Describe(Type<quickBattleController>& type) {
  using S = quickBattleController;
  type.Field("isDebug", &S::isDebug);
  type.Field("quickBattleChalenge", &S::quickBattleChalenge).Required();
  type.Field("dayEvents", &S::dayEvents).Required();
  type.Field("contentRoot", &S::contentRoot).Required();
  type.Field("scrollWin", &S::scrollWin).Required();
  type.Field("inActiveBg", &S::inActiveBg);
  type.Field("activeBg", &S::activeBg);
  type.Field("inActiveIconBg", &S::inActiveIconBg);
  type.Field("activeIconBg", &S::activeIconBg);
  type.Field("itemTextures", &S::itemTextures).Required();
  type.Field("diamondsPaid", &S::diamondsPaid);
  type.Method("setButtonCnt", &S::setButtonCnt);
  type.Method("setQuickBattleState", &S::setQuickBattleState);
  type.Method("ClearStates", &S::ClearStates);
  type.Method("setActualQuickBattleReward", &S::setActualQuickBattleReward);
  type.Method("UseDiamond", &S::UseDiamond);
  type.Method("Build", &S::Build);
}

// Builds at once with the day known so far, which may still be 0; Update builds again when the day
// changes.
void quickBattleController::OnEnable() {
  if (setup::instance) setup::instance->UpdateServerTimeNow();
  Build();
}

// The server's answer comes after the menu has opened.
void quickBattleController::Update() {
  if (built_for_day_ != actualDay) Build();
}

void quickBattleController::Build() {
  built_for_day_ = actualDay;
  for (int i = 0; i < std::ssize(quickBattleChalenge); ++i) {
    qbEvent& event = quickBattleChalenge[i];
    // Day numbers start at 1 and the enum at 0: actualDay 3 becomes 2, Wednesday. While actualDay
    // is 0 the cast gives -1, which equals no weekday, so without isDebug no battle is active.
    event.isActive = isDebug || std::ranges::count(event.activeDays, static_cast<day>(actualDay - 1)) > 0;
    ShowCard(event, Prefs::GetString(StateKey(i + 1)));
  }
  // Attaching the resting cards first and the active ones second puts the active ones at the end,
  // where the last page is. The call to at throws if there are fewer cards than battles.
  for (const bool active : {false, true}) {
    for (size_t i = 0; i < quickBattleChalenge.size(); ++i) {
      if (quickBattleChalenge[i].isActive == active) dayEvents.at(i)->SetParent(contentRoot);
    }
  }
  scrollWin->JumpToPage(scrollWin->page_count() - 1);
}

void quickBattleController::ShowCard(qbEvent& event, const std::string& state) const {
  // The search respects case, so "InActive" is not taken for "AD". A card that is not for today
  // gets neither flag, and all four of its buttons stay hidden.
  const bool spent = event.isActive && state.find("InActive") != std::string::npos;
  const bool priced = event.isActive && !spent && state.find("AD") != std::string::npos;
  // The video comes first; diamonds are offered only when no video can be shown. With neither, a
  // priced card falls back to inActiveButton.
  const bool video = priced && AdManagerUtilities::CanShowRewardedCustomOrder();
  const bool diamonds = priced && !video && Balances::Diamonds() > 0;

  event.headerPrint->text = event.header;
  event.descriptionPrint->text = event.description;
  PrintTo(event.diamondPriceText, event.DiamondPrice);
  event.icon->image = event.image;
  event.icon->color = event.isActive ? kActiveTint : kRestingTint;
  event.iconBg->object().SetLocalPosition(event.isActive ? kActiveIcon : kRestingIcon);
  event.Bg->image = event.isActive && !spent ? activeBg : inActiveBg;
  event.iconBg->image = event.isActive && !spent ? activeIconBg : inActiveIconBg;

  event.activeButton->object().SetActive(event.isActive && state.empty());
  event.ADButton->object().SetActive(video);
  event.DiamondButton->object().SetActive(diamonds);
  event.inActiveButton->SetActive(spent || (priced && !video && !diamonds));
}

// Under cheats nothing is written, so the battle keeps its state and the log line shows the old
// value.
void quickBattleController::setQuickBattleState(const std::string& value) {
  if (!CheatsOn()) {
    Prefs::SetString(StateKey(button), value);
    Prefs::Save();
  }
  Log::Info("{}: {}", StateKey(button), Prefs::GetString(StateKey(button)));
}

void quickBattleController::ClearStates() {
  for (int number = 1; number <= std::ssize(quickBattleChalenge); ++number) Prefs::DeleteKey(StateKey(number));
  Prefs::Save();
  if (active_and_enabled()) Build();
}

// The number counts from 1; 0 or one past the last makes at throw before the old rewards are
// cleared.
void quickBattleController::setActualQuickBattleReward(int number) {
  const qbEvent& event = quickBattleChalenge.at(number - 1);
  std::vector<RewardEntry>& rewards = setup::actualQuickBattleReward;
  rewards.clear();
  for (const auto& [kind, amount] : event.prizes) {
    if (kind != _prizeType::randomGem) {
      rewards.push_back({itemTextures.at(static_cast<size_t>(kind)), std::string(EnumName(kind)), amount});
      continue;
    }
    // An amount of 3 becomes three entries of 1, each with its own draw, so the gems can differ.
    for (int i = 0; i < amount; ++i) {
      const _endlessPrizeType gem = DrawPrizeKind(_endlessPrizeType::randomGem);
      // The distance from Gem0 picks the picture: two places after it gives 14 + 2 = 16.
      const int index = static_cast<int>(gem) - static_cast<int>(_endlessPrizeType::Gem0);
      rewards.push_back({itemTextures.at(kFirstGemIcon + index), std::string(EnumName(gem)), 1});
    }
  }
  actualHeader = event.header;
}

void quickBattleController::UseDiamond(int price) {
  // At least one diamond must be owned even for a price of 0. With a price of 5 and 4 diamonds
  // only the sound plays, and nothing is taken.
  if (Balances::Diamonds() < std::max(price, 1)) return FXSound::disButtonSoundClick();
  Balances::Add(keys::kDiamonds, -price);
  RefreshMenuCounters();
  // Raised last, so its listeners find the price already taken from the balance.
  diamondsPaid();
}

}  // namespace voidlark
