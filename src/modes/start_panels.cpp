/*
 * Offers a run by free start, video or, for survival, a diamond, and keeps the count of free
 * starts and the cooldown in player preferences under keys that begin with the mode. Update drives
 * it: once the server time is known, it has the derived panel set its buttons each frame, and that
 * same call refills the free starts and, for survival, begins the cooldown. Whatever is chosen,
 * the panel is hidden before the run is asked for.
 */
#include "modes/start_panels.h"

#include "ads/ad_manager_utilities.h"
#include "foundation/services/analytics.h"
#include "foundation/utilities.h"
#include "menus/setup.h"
#include "platform/ui/print.h"

namespace voidlark {

void RunStartPanel::Describe(Type<RunStartPanel>& type) {
  type.Field("freeStartButton", &RunStartPanel::freeStartButton).Required();
  type.Field("videoStartButton", &RunStartPanel::videoStartButton).Required();
  type.Field("timerText", &RunStartPanel::timerText).Required();
  type.Field("freeStartsText", &RunStartPanel::freeStartsText);
  type.Method("TryStartGameForFree", &RunStartPanel::TryStartGameForFree);
  type.Method("WatchVideo", &RunStartPanel::WatchVideo);
}

int RunStartPanel::FreeStartCount() const { return Prefs::GetInt(mode_ + "FreeStartCount", DefaultFreeStartCount); }

void RunStartPanel::SetFreeStartCount(int count) { Utilities::SetPlayerPref(mode_ + "FreeStartCount", count); }

void RunStartPanel::BeginCooldown() { Utilities::SetPlayerPref(mode_ + "TimerStart", setup::CurrentServerTime()); }

// Started at 12:00, a cooldown has 15 minutes left at 12:45 and minus 10 at 13:10; the result is
// not cut off at 0, and CoolingDown asks only whether it is above.
TimeSpan RunStartPanel::TimeLeft() const {
  return FreeStartCooldown - (setup::CurrentServerTime() - Utilities::GetPlayerPrefDateTime(mode_ + "TimerStart"));
}

void RunStartPanel::OnEnable() { Analytics::Log(event_ + "_panel"); }

void RunStartPanel::OnDisable() { AdManagerUtilities::StopWaiting(this); }

void RunStartPanel::Update() {
  if (!setup::ServerTimeSynchronized()) return;
  ShowButtons();
  timerText->text = CoolingDown() ? Utilities::FormatTime(TimeLeft()) : "";
  // The survival count is -2 during the cooldown and must read as 0.
  PrintTo(freeStartsText, "Free starts: {}/{}", std::max(FreeStartCount(), 0), DefaultFreeStartCount);
}

void RunStartPanel::WatchVideo() {
  // Flags left from an earlier video would let the next one start the run after only one of its
  // two callbacks.
  videoClosed = rewardEarned = false;
  if (AdManagerUtilities::CanShowRewardedCustomOrder()) {
    AdManagerUtilities::ShowRewardedFor(this, &RunStartPanel::OnRewardEarned, &RunStartPanel::OnVideoClosed);
    return;
  }
  Log::Error("{} video start: no video available!", mode_);
  StartGame(false);
}

void RunStartPanel::OnVideoClosed() {
  videoClosed = true;
  TryStartGame();
}

void RunStartPanel::OnRewardEarned(int /*amount*/) {
  rewardEarned = true;
  TryStartGame();
}

void RunStartPanel::TryStartGame() {
  // The two callbacks may come in either order, and the second one starts the run; a video closed
  // without a reward leaves the panel open.
  if (videoClosed && rewardEarned) StartGame(true);
}

// Hidden, the panel cannot begin a cooldown while the run is still loading.
void RunStartPanel::StartGame(bool ad_start) {
  Analytics::Log(event_ + (ad_start ? "_video" : "_freestart"));
  object().SetActive(false);
}

void SurvivalPanel::Describe(Type<SurvivalPanel>& type) {
  type.Extends<RunStartPanel>();
  type.Field("diamondStartButton", &SurvivalPanel::diamondStartButton).Required();
  type.Field("inactiveButton", &SurvivalPanel::inactiveButton).Required();
  type.Field("diamondPriceText", &SurvivalPanel::diamondPriceText);
  type.Method("UseDiamond", &SurvivalPanel::UseDiamond);
}

void SurvivalPanel::OnEnable() {
  RunStartPanel::OnEnable();
  PrintTo(diamondPriceText, DiamondPrice);
}

// A count of 1 or more is free, 0 is for sale, and -2 waits for the cooldown. With a count of 0,
// no video and no diamond, the last lines store -2 and the time. From the next frame `for_sale` is
// false, so the cooldown is not begun again each frame and nothing is sold until it ends, when the
// first line restores 2.
void SurvivalPanel::ShowButtons() {
  if (FreeStartCount() == kCoolingDown && !CoolingDown()) SetFreeStartCount(DefaultFreeStartCount);
  const int count = FreeStartCount();
  const bool for_sale = count < 1 && !(count < 0 && CoolingDown());
  const bool video = for_sale && AdManagerUtilities::CanShowRewardedCustomOrder();
  const bool diamond = for_sale && !video && Balances::Diamonds() >= DiamondPrice;
  freeStartButton->SetActive(count >= 1);
  videoStartButton->SetActive(video);
  diamondStartButton->SetActive(diamond);
  inactiveButton->SetActive(count < 1 && !video && !diamond);
  if (!for_sale || video || diamond) return;
  SetFreeStartCount(kCoolingDown);
  BeginCooldown();
}

void SurvivalPanel::TryStartGameForFree() {
  if (FreeStartCount() < 1) return;
  SetFreeStartCount(FreeStartCount() - 1);
  StartGame(false);
}

void SurvivalPanel::UseDiamond() {
  if (Balances::Diamonds() < DiamondPrice) return;
  Balances::Add(keys::kDiamonds, -DiamondPrice);
  object().SetActive(false);
  setup::instance->refreshCoin();
  setup::instance->OnClick_survivalBattle();
}

void SurvivalPanel::StartGame(bool ad_start) {
  RunStartPanel::StartGame(ad_start);
  if (ad_start) Analytics::Log("rew_video");
  setup::instance->OnClick_survivalBattle();
}

void EndlessPanel::ShowButtons() {
  if (FreeStartCount() <= 0 && !CoolingDown()) SetFreeStartCount(DefaultFreeStartCount);
  const bool free = FreeStartCount() > 0;
  freeStartButton->SetActive(free);
  videoStartButton->SetActive(!free && AdManagerUtilities::CanShowRewardedCustomOrder());
}

void EndlessPanel::TryStartGameForFree() {
  if (FreeStartCount() <= 0) return;
  SetFreeStartCount(FreeStartCount() - 1);
  // From 2, the first start leaves 1 and the second 0. Without a fresh start time, ShowButtons
  // could find an old cooldown over and refill the count at once.
  if (FreeStartCount() == 0) BeginCooldown();
  StartGame(false);
}

void EndlessPanel::StartGame(bool ad_start) {
  RunStartPanel::StartGame(ad_start);
  // Only the map promises a prize; the one that it promised last is not this run's.
  setup::actualEndlessModeReward.clear();
  setup::instance->OnClick_endlessBattle();
}

}  // namespace voidlark
