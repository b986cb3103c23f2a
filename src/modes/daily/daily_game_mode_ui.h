// One mode's goals for the day: a ladder of thresholds, each with a prize that can be collected once.
#pragma once

#include <string>
#include <vector>

#include "modes/endless_mode_rewards.h"
#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

class blinker;
class Image;
class Text;
class UiRect;

enum class _dailyGameMode { Survival, Boss, EndlessMode, PvP, GiantBoss };

/// One step of a ladder.
struct _dailygameChallenge {
  static void Describe(Type<_dailygameChallenge>& type);

  /// The stored key that marks it as collected. It is deleted every day, so it must be no other key.
  std::string rewardName = "egyedi nev szukseges";
  int waveLimit = 100;
  _endlessPrizeType prize = _endlessPrizeType::coin;
  int amount = 0;
};

/// The row that shows a step.
struct DailyStepView {
  static void Describe(Type<DailyStepView>& type);

  Ref<Text> challengeWaveCount, rewardAmount;
  Ref<Image> rewardIcon;
  /// Collect, collected and locked.
  Ref<SceneObject> activeButton, disableButton, lockButton;
};

class dailyGameModeUI : public Component {
 public:
  static void Describe(Type<dailyGameModeUI>& type);

  _dailyGameMode currentGameMode = _dailyGameMode::Survival;
  /// By rising threshold, and a view for each.
  std::vector<_dailygameChallenge> challangeList;
  std::vector<DailyStepView> challenges;
  Ref<Text> waveCounter, timer;
  /// By `_endlessPrizeType`.
  std::vector<Picture> itemTextures;

  Ref<SceneObject> showRewardPanel;
  Ref<Image> rewardbuttonImage;
  Ref<Text> rewardButtonAmount;

  /// The progress bar, which grows from `bottom` past a target for each step.
  Ref<UiRect> signal;
  std::vector<Ref<SceneObject>> signalTargets;
  Ref<SceneObject> bottom;

  /// Raised when there is something to collect.
  AuthoredEvent<> giftWon;
  Ref<blinker> blinkerObject;
  /// What the developer's space key stores as today's survival waves.
  int debug_wave = 10;

  int actualWaves = 0;
  /// The first step that is still ahead, or the last.
  int nextReward = 0;

  /// Reads the day's progress and redraws; the panel need not be shown.
  void init();
  int getActualWaves() const;
  /// Collects that step, if it is reached and not collected yet.
  void showReward(int step);
  void _giftWon();
  /// Makes every step collectable again.
  void dayChange();

 private:
  void OnLoaded() override;
  void OnEnable() override { init(); }
  void Update() override;

  bool CanCollect(const _dailygameChallenge& step) const;
  Picture IconOf(_endlessPrizeType kind) const { return itemTextures.at(static_cast<size_t>(kind)); }
  void refreshButtons();
  void ShowProgress();
  void checkTimer();
};

}  // namespace voidlark
