/*
 * Turns one mode's stored counter into a ladder of goals and pays each goal's prize once. `init`
 * reads the counter into `actualWaves`, picks the goal to head for, fills the rows and then sets
 * the buttons and the progress bar, which all work from that copy until the next call. A collected
 * goal is marked by a preference key of its own, which `showReward` writes, `CanCollect` looks for
 * and `dayChange` deletes.
 */
#include "modes/daily/daily_game_mode_ui.h"

#include "economy/grants.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/effects/blinking.h"
#include "foundation/index_check.h"
#include "foundation/utilities.h"
#include "modes/results/level_exit.h"
#include "online/clock/server_clock.h"
#include "platform/core/enum_names.h"
#include "platform/input/input.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"
#include "platform/ui/ui_rect.h"

namespace voidlark {

void _dailygameChallenge::Describe(Type<_dailygameChallenge>& type) {
  type.Field("rewardName", &_dailygameChallenge::rewardName).Required();
  type.Field("waveLimit", &_dailygameChallenge::waveLimit);
  type.Field("prize", &_dailygameChallenge::prize);
  type.Field("amount", &_dailygameChallenge::amount);
}

void DailyStepView::Describe(Type<DailyStepView>& type) {
  type.Field("challengeWaveCount", &DailyStepView::challengeWaveCount).Required();
  type.Field("rewardAmount", &DailyStepView::rewardAmount).Required();
  type.Field("rewardIcon", &DailyStepView::rewardIcon).Required();
  type.Field("activeButton", &DailyStepView::activeButton).Required();
  type.Field("disableButton", &DailyStepView::disableButton).Required();
  type.Field("lockButton", &DailyStepView::lockButton).Required();
}

void dailyGameModeUI::Describe(Type<dailyGameModeUI>& type) {
  using S = dailyGameModeUI;
  type.Field("currentGameMode", &S::currentGameMode);
  type.Field("challangeList", &S::challangeList).Required();
  type.Field("challenges", &S::challenges).Required();
  type.Field("waveCounter", &S::waveCounter);
  type.Field("timer", &S::timer);
  type.Field("itemTextures", &S::itemTextures).Required();
  type.Field("showRewardPanel", &S::showRewardPanel).Required();
  type.Field("rewardbuttonImage", &S::rewardbuttonImage).Required();
  type.Field("rewardButtonAmount", &S::rewardButtonAmount).Required();
  type.Field("signal", &S::signal).Required();
  type.Field("signalTargets", &S::signalTargets).Required();
  type.Field("bottom", &S::bottom).Required();
  type.Field("giftWon", &S::giftWon);
  type.Field("blinkerObject", &S::blinkerObject);
  type.Field("debug_wave", &S::debug_wave);
  type.Method("init", &S::init);
  type.Method("showReward", &S::showReward);
  type.Method("_giftWon", &S::_giftWon);
  type.Method("dayChange", &S::dayChange);
}

// The three lists are indexed together, and `ShowProgress` needs at least one step, so content
// that breaks this is refused at loading rather than when the panel opens.
void dailyGameModeUI::OnLoaded() {
  const size_t steps = challangeList.size();
  if (steps == 0 || challenges.size() != steps || signalTargets.size() != steps) {
    throw std::runtime_error("expected at least one step, and a view and a target for each");
  }
}

int dailyGameModeUI::getActualWaves() const {
  switch (currentGameMode) {
    case _dailyGameMode::Survival: return Prefs::GetInt(keys::kSurvivalWaves.today);
    case _dailyGameMode::Boss: return Prefs::GetInt(keys::kBossWaves.today);
    case _dailyGameMode::EndlessMode: return Prefs::GetInt(keys::kEndlessWaves.today);
    case _dailyGameMode::PvP: return Prefs::GetInt(keys::kPvpScore.today);
    // The giant's progress is damage dealt, so its thresholds are measured in damage and not in
    // waves.
    case _dailyGameMode::GiantBoss: return Prefs::GetInt(keys::kGiantBossDamage);
  }
  return 0;
}

void dailyGameModeUI::init() {
  actualWaves = getActualWaves();
  // The search stops at the last step even if that is reached too. With limits 5, 10 and 20, a
  // count of 7 gives index 1, and both 12 and 25 give index 2.
  nextReward = 0;
  while (nextReward + 1 < std::ssize(challangeList) && actualWaves >= challangeList[nextReward].waveLimit) ++nextReward;
  for (size_t i = 0; i < challangeList.size(); ++i) {
    PrintTo(challenges[i].challengeWaveCount, challangeList[i].waveLimit);
    PrintTo(challenges[i].rewardAmount, "x{}", challangeList[i].amount);
    challenges[i].rewardIcon->image = IconOf(challangeList[i].prize);
  }
  refreshButtons();
  ShowProgress();
}

bool dailyGameModeUI::CanCollect(const _dailygameChallenge& step) const {
  // The presence of the key alone marks a step as collected; its value does not matter.
  return actualWaves >= step.waveLimit && !Prefs::HasKey(step.rewardName);
}

void dailyGameModeUI::refreshButtons() {
  if (blinkerObject) {
    // The blinker is switched off first, because a step that can still be collected raises
    // `giftWon` below, whose listeners can switch it on again through `_giftWon`.
    blinkerObject->isActive = false;
    blinkerObject->blink();
  }
  for (size_t i = 0; i < challangeList.size(); ++i) {
    // A collectable step is also a reached one, so exactly one of the three buttons shows in each
    // row.
    const bool reached = actualWaves >= challangeList[i].waveLimit, collectable = CanCollect(challangeList[i]);
    challenges[i].activeButton->SetActive(collectable);
    challenges[i].disableButton->SetActive(reached && !collectable);
    challenges[i].lockButton->SetActive(!reached);
    if (collectable) giftWon();
  }
}

void dailyGameModeUI::ShowProgress() {
  const int goal = challangeList[nextReward].waveLimit;
  PrintTo(waveCounter, "{}/{}", actualWaves, goal);
  // A goal of 0 would divide by zero, hence the floor of 1. The clamp keeps the bar from growing
  // past the last target when the count exceeds the last goal.
  const float share = std::clamp(static_cast<float>(actualWaves) / static_cast<float>(std::max(goal, 1)), 0.f, 1.f);
  const float foot = bottom->local_position().y;
  const float from = nextReward == 0 ? foot : signalTargets[nextReward - 1]->local_position().y;
  // Taking away the foot turns a position into a height. With the foot at -50 and the first target
  // at 50, 5 of 10 waves reach position 0, which makes the bar 50 high.
  signal->size.y = std::lerp(from, signalTargets[nextReward]->local_position().y, share) - foot;
}

void dailyGameModeUI::showReward(int step) {
  // Checked here as well as by the buttons, so a repeated call for the same step pays nothing.
  if (!CheckIndex(challangeList, step, "challangeList") || !CanCollect(challangeList[step])) return;
  const _dailygameChallenge& goal = challangeList[step];
  // A random gem is drawn once, before anything uses it, so that the gem granted is also the one
  // whose icon is shown.
  const _endlessPrizeType kind = DrawPrizeKind(goal.prize);
  const RewardEntry prize{IconOf(kind), std::string(EnumName(kind)), goal.amount};
  Grants::Grant(std::span(&prize, 1));
  // The mark has to be set before `refreshButtons` runs, or the step would still be offered.
  Balances::Set(goal.rewardName, 1);

  showRewardPanel->SetActive(true);
  rewardbuttonImage->image = prize.icon;
  PrintTo(rewardButtonAmount, "x{}", prize.amount);
  RefreshMenuCounters();
  refreshButtons();
  FXSound::spinningEndSoundFX();
}

void dailyGameModeUI::_giftWon() {
  // Only the change from off to on starts the blinking, so several collectable steps in one
  // refresh start it once.
  if (blinkerObject && !std::exchange(blinkerObject->isActive, true)) blinkerObject->blink();
}

// Only the marks go. The counters are reset elsewhere, and the rows change at the next `init`.
void dailyGameModeUI::dayChange() {
  for (const _dailygameChallenge& step : challangeList) Prefs::DeleteKey(step.rewardName);
  Prefs::Save();
}

void dailyGameModeUI::Update() {
  checkTimer();
  if (!DeveloperKeyPressed(Key::Space)) return;
  Balances::Set(keys::kSurvivalWaves.today, debug_wave);
  init();
}

void dailyGameModeUI::checkTimer() {
  const DateTime now = ServerClock::CurrentServerTime();
  // Counts to the server's next midnight: at 22:15 it shows an hour and three quarters.
  if (timer) timer->text = Utilities::FormatTime(now.date().AddDays(1) - now);
}

}  // namespace voidlark
