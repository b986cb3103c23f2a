#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/pvp/pvp_rules.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "server/records.h"

namespace voidlark {

class Animator;
class Image;
class SceneLoad;
class Text;

enum class PvpGameType { Pvp1v1, Pvp1v3, Pvp2v2 };
/// `Auto` means `AI`.
enum class PvpOpponentType { Auto, AI, Player };

/// What the lobby's card shows of a simulated opponent.
struct pvpEnemi {
  static void Describe(Type<pvpEnemi>& type);

  Picture shipIcon;
  int stat01 = 2, stat02 = 5;
};

/// The lobby of a duel. It fixes the match's rules and opponents while the match loads behind it, and counts down.
/// Simulated opponents are drawn by its lottery animation, whose events also start the countdown; recorded ones are
/// searched for on the server (pvp_search.cpp). Hiding the lobby calls all of it off.
class pvpContorller : public Component {
 public:
  static void Describe(Type<pvpContorller>& type);

  struct GhostData {
    std::string PlayerName;
    wire::PvpRunObject Run;
  };

  static inline PvpGameType gameType = PvpGameType::Pvp1v1;
  /// A search that finds nobody sets it to `AI`.
  static inline PvpOpponentType opponentType = PvpOpponentType::AI;
  // By seat. A seat without a recorded opponent gets a simulated one of that name.
  static inline std::vector<GhostData> ghosts;
  static inline std::vector<std::string> CurrentEnemyNames;

  /// Starts nothing by itself.
  bool isDebug = false;
  /// Gets "getEnemy" and "startCounter".
  Ref<Animator> uiAnim;
  /// Gets the format's name, such as "Pvp1v3", when opponents are to be drawn.
  Ref<Animator> lotteryAnim;
  Ref<SceneObject> counterUI;
  Ref<Text> countText;
  /// The status line and then the opponent's name; how many have been found.
  Ref<Text> enemyName, userMode;
  Ref<Image> shipUIBox;
  Ref<Text> enemyLv, enemyStat01, enemyStars, enemyStat02;
  std::vector<pvpEnemi> enemies;

  PvpRules rules1v1, rules1v3, rules2v2;
  PvpDifficultyData difficultyData1v1, difficultyData1v3, difficultyData2v2;
  /// What a recorded run may name.
  std::vector<std::string> knownWaves;
  int shipCount = 0;

  /// Chooses the format, and clears the screen for the lobby.
  static void setPvpMode(PvpGameType format);
  void backMenu();

  // The lottery animation's events
  void StartAiLottery1_1();
  void StartAiLottery();
  void setLotteryUserValue(int seat) { lotteryUserValue = seat; }
  void setUserMode(const std::string& text);
  void endLottery();
  void StartGame() { StartCounter(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnPlay();
  void startLottery();
  void StartCounter();
  Routine CountDown();
  Routine StartSceneLoadRoutine();

  Routine FindRecordedOpponents();
  /// Leaves those that can be raced in `runs`.
  Routine Search(std::vector<wire::PvpRunObject>* runs);

  /// The seat that the lottery is filling.
  int lotteryUserValue = 0;
  std::shared_ptr<SceneLoad> asyncLoad;
  RoutineHandle countdown_;
};

}  // namespace voidlark
