// Runs one level: score, play time, wave banners, and how it ends. Every play scene has one, on "GameManager".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Animator;
class Backdrop;
class Image;
class PvpAiPlayer;
class PvpGhostPlayer;
class PvpManager;
class Text;

/// The consolation prize of a lost boss fight.
struct bossFailedReward {
  static void Describe(Type<bossFailedReward>& type);

  int rewardcCoin = 0;
  int rewardDiamond = 0;
  std::string message;
};

class GameManagerBehavior : public Component {
 public:
  static void Describe(Type<GameManagerBehavior>& type);

  static inline Ref<GameManagerBehavior> Instance;
  static inline int CoinsEarn = 0;
  /// The real time at which the current wave's banner went; enemies time their moves and shots from it.
  static inline float waweStartTime = 0;

  static bool IsLevel();
  static bool IsMenu() { return !IsLevel(); }

  /// The level's number; 0 in a scene without a level label and a play clock.
  int scenesValue = 0;

  // The display
  Ref<Text> waveLabel, waveMax, finalwave, CoinText, Level_Infor, powerText, scoreIngame;
  Ref<Text> coinPrint, diamondPrint, failedBossName, victoryBossName;
  Ref<SceneObject> PauseBtn, survivalTimer;
  /// What the defeat screen clears away.
  std::vector<Ref<SceneObject>> hideUIObjects;
  Ref<Backdrop> backdrop;

  // The dials of the shield and the stage. Of each pair of looks, 0 is running and 1 is recharging.
  Ref<SceneObject> shieldUI;
  Ref<Image> shieldAmount, shieldUI_icon;
  Ref<Text> shieldUI_text;
  std::vector<Picture> activeStateImages, activeFill, activeBG;
  Picture inActiveStateImage;
  /// Portraits by item index.
  std::vector<Picture> ships, drones, shields;

  // The end of the level
  Ref<SceneObject> panel_Victory, panel_LevelFailedUIController, saveYourLifeUI;
  bossFailedReward loseReward;

  // A duel
  Ref<PvpAiPlayer> aiPlayerPrefab;
  Ref<PvpGhostPlayer> ghostPlayerPrefab;
  std::shared_ptr<PvpManager> pvpManager;
  bool isPlayerLead = false;

  /// The level has ended, or the ship is dead.
  bool gameOver = false;
  /// The last wave is beaten. From then on the level cannot be lost.
  bool playerWin = false;
  bool IsReady = false;
  bool pauseBtnAvailable = true;
  bool shipFlyOut = false;
  /// Whole seconds of play.
  int time = 0;
  int score = 0;
  /// Waves finished, and waves in all.
  int wave = 0, maxwave = 0;
  int checklucky = 0;
  Ref<SceneObject> player;

  int Score() const { return score; }
  void SetScore(int value);
  int Power() const { return power; }
  void SetPower(int value);
  void OnPlayerLifeLost(int valueGun) { SetPower(valueGun); }
  int Wave() const { return wave; }
  /// Announces the next wave or, after the last, the victory.
  void SetWave(int finished);
  int MaxWave() const { return maxwave; }
  void SetMaxWave(int value);

  /// Freezes and releases the enemies, their formation and the backdrop.
  void stopEnemy();
  void startEnemy();
  /// Moves a wave root to the origin, leaving its children where they are.
  static void ResetPositionWithoutChildren(SceneObject& target);
  static void ResetAnimator(Animator& animator);
  void hideUIElements();
  void PlayerControllOff();
  void soundClick();

  // The end of the level (level_end.cpp)
  void Victory();
  /// The ship is down: offers to continue, or leads to the defeat screen.
  void LevelFailedUIController();
  void showSaveLifeUI();
  /// The continue is paid for.
  void watchADSaveYourLife();
  /// Whether the mode lets a lost ship fly on: not a PvP match, which is decided,
  /// nor a survival whose clock is out, nor the tutorial.
  static bool ModeMayGoOn();
  /// Opens the defeat screen in a second.
  void WaitDefeat();
  void hideBullets();
  void StartShipFlyOut();

  // A duel (level_duel.cpp)
  /// The fallen player leaves a match that runs on. Only the first call counts.
  void publicWaitDefeat();
  void ForcePvpGameOver();
  void getActualWinner();

  /// Offers three power-ups ahead of a survival wave.
  static void powerUpGeneralas();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void chkSFX();
  Routine Ready();
  void CountPlayTime();
  void ShowWaveBanner();
  Routine HideWaveBanner();
  void hideUpDocPanel();

  Routine WaitVictory();
  Routine FlyOut();
  Routine FlyShip(float speed, float seconds);
  bool MayContinue() const;
  Routine WaitDefeatRoutine(float waitTime);
  Routine InvokeFailedWithoutUI();
  void ShowDefeatPanel();

  void SetUpDuel();
  void JudgeDuel();

  int power = 0;
  bool left_duel_ = false;
  /// Counts down to the next play second.
  float onesecond = 0;
  /// A defeat was handled, so the coin count starts again if play goes on.
  bool checkLevelFailedUIController = false;
  /// The formation's sway, while `stopEnemy` holds it.
  Ref<Animator> halted_sway_;
};

}  // namespace voidlark
