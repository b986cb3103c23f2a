#pragma once

#include "modes/results/result_screen.h"

namespace voidlark {

/// The screen of a won level, in every mode. victory.cpp shows it, victory_award.cpp pays, and victory_exits.cpp leads
/// back to the mode's menu, perhaps by way of the prize wheel, an advertisement or an unlock window.
class Victory : public ResultScreen {
 public:
  static void Describe(Type<Victory>& type);

  static inline Ref<Victory> instance;

  Ref<SceneObject> panel_Victory, winWheel;
  Ref<Button> btn_Next;
  /// A duel's score gain, and the panel that follows it.
  Ref<Text> userXP;
  Ref<SceneObject> pvpDailyProgress;
  /// Authored with `FixCoinAward`, else worked out.
  int rewardCoins = 0;
  /// The icon of a prize that brings its own picture.
  Ref<SceneObject> bossModeAward;

  void OnClick_Back();
  void OnClick_Replay();
  void OnClick_Next();
  void Wait_OnClick_Back();

  /// Offers the prize wheel, or goes on at once.
  void getWinWheel();
  void setPvpWinWheel() { getWinWheel(); }
  void LogWinWheelExit();
  /// The prize wheel has closed.
  void wheelBackMenu();
  /// The unlock window has closed.
  void victoryBackMenu();
  void ShowInterstitial();
  void ShowReviewPrompt();

  static bool chkAktiveBossTimer(const std::string& name);

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void RecordCompletedLevel();
  void AddDailyProgress();
  void ShowLabels();

  void AWARD_STAR();
  void AwardAdventure();
  void AwardBoss();
  void AwardPvp();
  void AwardWaveRun();
  void AwardPickups();
  void StarADD(int stars);

  void Wait_OnClick_Replay();
  void Wait_OnClick_Next();
  void Wait_victoryBackMenu();
  void CoverScreen();

  Ref<SceneObject> curEpicVfxStar;
  bool routed_ = false;
};

}  // namespace voidlark
