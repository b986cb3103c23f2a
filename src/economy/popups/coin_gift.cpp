#include "economy/popups/coin_gift.h"

#include "economy/popups/daily_reward_controller1.h"
#include "economy/popups/reward_ui_controller.h"
#include "foundation/balances.h"
#include "foundation/utilities.h"
#include "modes/results/level_exit.h"
#include "online/clock/server_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/print.h"

namespace voidlark {
namespace {

using Pelloquin::DailyRewardController1;

constexpr int kFramesPerRedraw = 30;
constexpr TimeSpan kClockTolerance(0, 5, 0);

/// The gift keeps the device's clock. One that has been moved away from the server's gives nothing until it is set
/// right, so that winding it on pays no more than waiting.
bool ClocksAgree() {
  const DateTime server = ServerClock::CurrentServerTime();
  // Without the server's answer its clock is the device's local time, and is compared as such.
  const TimeSpan gap = (server.kind() == DateTime::Kind::Local ? DateTime::Now() : DateTime::UtcNow()) - server;
  return ServerClock::ServerTimeSynchronized() && gap < kClockTolerance && -gap < kClockTolerance;
}

bool Due() { return DailyRewardController1::Instance && DailyRewardController1::CanRewardNow() && ClocksAgree(); }

}  // namespace

void CoinGift::Describe(Type<CoinGift>& type) {
  type.Field("button", &CoinGift::button).Required();
  type.Field("caption", &CoinGift::caption).Required();
  type.Field("popup", &CoinGift::popup).Required();
  type.Method("Open", &CoinGift::Open);
}

void CoinGift::Update() {
  if (Time::frame() % kFramesPerRedraw != 0) return;
  button->interactable = Due() && !popup->isRewarding;
  if (Due()) {
    caption->text = "FREE";
  } else if (DailyRewardController1::Instance) {
    caption->text = Utilities::FormatTime(std::max(DailyRewardController1::TimeUntilReward(), TimeSpan()));
  }
}

void CoinGift::Open() {
  if (!Due() || popup->isRewarding) return;
  popup->object().SetActive(true);
  const int coins = DailyRewardController1::Instance->GetRandomRewardCoins();
  popup->Reward(coins);
  button->interactable = false;
  StartRoutine(Pay(static_cast<int>(std::min<int64_t>(int64_t{Balances::Coins()} + coins, INT_MAX))));
}

Routine CoinGift::Pay(int balance) {
  const auto paid_or_gone = [this, balance] { return !popup->isRewarding || Balances::Coins() >= balance; };
  co_await Until(paid_or_gone);
  if (Balances::Coins() < balance || !DailyRewardController1::Instance) co_return;
  DailyRewardController1::Instance->ResetNextRewardTime();
  RefreshMenuCounters();
}

}  // namespace voidlark
