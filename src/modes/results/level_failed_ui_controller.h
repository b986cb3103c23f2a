#pragma once

#include "modes/results/result_screen.h"
#include "modes/results/score_count_up.h"
#include "online/leaderboards/leaderboard_descriptor.h"

namespace voidlark {

class Image;

/// The screen of a lost level, in every mode. level_failed_exits.cpp holds its ways out, and the revive.
class LevelFailedUIController : public ResultScreen {
 public:
  static void Describe(Type<LevelFailedUIController>& type);

  static inline Ref<LevelFailedUIController> instance;
  static inline int isTakeHeath = 0;

  Ref<SceneObject> panel_LevelFailedUIController;
  Ref<Text> text_Score, text_Time, text_Bonus, text_Total, text_HighScore;
  /// Survival counts nothing up: its first two numbers are the coins and diamonds picked up. There and in a duel the
  /// high score's label holds the waves.
  std::vector<Ref<SceneObject>> scoreCaptions, pickupCaptions;
  Ref<SceneObject> waveCountBox;
  /// The second one revives the ship; in a boss fight it leads to the boss menu.
  Ref<Button> btn_Garage, btn_TakeHeath;
  Ref<SceneObject> reviveCaption, bossMenuCaption;
  /// The revive for a video, offered once where the extra life is not at hand. Its button waits for a video to show.
  Ref<SceneObject> videoRevive;
  int awardCoinValue = 0;

  // In the adventure and the endless mode there is a word of advice, and the garage is offered.
  Ref<Image> wiredPanel;
  Picture treeSlot;
  Ref<SceneObject> backMenuObject, replayObject, garageObject, backMenuObject_pos, replayObject_pos;
  Ref<SceneObject> starPanel, messageBox;
  Ref<Text> message_print;
  std::vector<std::string> sendMessage;

  /// What follows this screen in survival and after the giant.
  Ref<SceneObject> survivalDailyGamePanel, giantDailyGamePanel;
  Ref<SceneObject> winWheel;
  LeaderboardDescriptor survivalLeaderboard;

  void OnClick_Replay();
  void OnClick_Back();
  void OnClick_Garage();
  void OnClick_BossMenu();
  /// Revives the ship with the extra life, if that was taken along.
  void OnClick_TakeHeath();
  /// Revives the ship after a video, which the revive's `AdRewardController` shows.
  void CallBackAfterWatchAds();

  /// The two daily panels lead on through these.
  void showWinWheel();
  void winWheelBackMenu();
  void soundClick();

  static void StarNumberLoadBack();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void LogDefeat();
  void ShowAdviceLayout();
  void ShowLabels();
  void ShowBoss();
  void RecordSurvivalRun();
  void UpdateSurvivalRank();
  void Award();
  void ShowHighScore();
  void OfferRevive();
  void ShowCounts();

  void RecordGiantDamage();
  void LeaveSoon();
  void WaitedBack();
  void waitReplay();
  void waitedShowgarage();
  void Revive();

  Ref<SceneObject> enemyHouse, Player_Ingame;
  /// The gift's window, from the first press on Replay.
  Ref<SceneObject> clone;
  /// Revives taken on this screen.
  int countTakeHeath = 0;
  ScoreCountUp count_up_;
  bool giant_damage_recorded_ = false;
};

}  // namespace voidlark
