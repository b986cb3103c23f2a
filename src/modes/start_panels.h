// The windows that start a survival or an endless run: twice for free, and again an hour later.
#pragma once

#include <string>

#include "platform/core/date_time.h"
#include "platform/scene/component.h"

namespace voidlark {

class Text;

class RunStartPanel : public Component {
 public:
  static constexpr int DefaultFreeStartCount = 2;
  static constexpr TimeSpan FreeStartCooldown = TimeSpan::FromMinutes(60);

  static void Describe(Type<RunStartPanel>& type);

  Ref<SceneObject> freeStartButton, videoStartButton;
  Ref<Text> timerText, freeStartsText;

  virtual void TryStartGameForFree() = 0;
  /// Starts the run once the video has both paid and closed; without a video, at once.
  void WatchVideo();

 protected:
  /// `mode` begins the stored keys, and `event` the analytics events.
  RunStartPanel(std::string mode, std::string event) : mode_(std::move(mode)), event_(std::move(event)) {}

  void OnEnable() override;
  virtual void ShowButtons() = 0;
  virtual void StartGame(bool ad_start);

  int FreeStartCount() const;
  void SetFreeStartCount(int count);
  void BeginCooldown();
  bool CoolingDown() const { return TimeLeft() > TimeSpan(); }

 private:
  void Update() override;
  void OnDisable() override;

  TimeSpan TimeLeft() const;
  void OnVideoClosed();
  void OnRewardEarned(int amount);
  void TryStartGame();

  std::string mode_, event_;
  bool videoClosed = false, rewardEarned = false;
};

/// Its cooldown begins only when neither a video nor a diamond can pay for a run.
class SurvivalPanel : public RunStartPanel {
 public:
  static constexpr int DiamondPrice = 1;

  static void Describe(Type<SurvivalPanel>& type);
  SurvivalPanel() : RunStartPanel("Survival", "survival") {}

  Ref<SceneObject> diamondStartButton, inactiveButton;
  Ref<Text> diamondPriceText;

  void TryStartGameForFree() override;
  void UseDiamond();

 private:
  /// The count of free starts during the cooldown.
  static constexpr int kCoolingDown = -2;

  void OnEnable() override;
  void ShowButtons() override;
  void StartGame(bool ad_start) override;
};

/// Its cooldown runs from the last free start; videos start runs meanwhile.
class EndlessPanel : public RunStartPanel {
 public:
  EndlessPanel() : RunStartPanel("Endless", "endless") {}

  void TryStartGameForFree() override;

 private:
  void ShowButtons() override;
  void StartGame(bool ad_start) override;
};

}  // namespace voidlark
