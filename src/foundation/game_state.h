// Where the player is: the one piece of navigation state that every screen and fight reads.
#pragma once

#include <concepts>

#include "platform/scene/component.h"

namespace voidlark {

enum class GameState {
  HomeScene,
  AdventureScene,  ///< The adventure map and the levels started from it.
  EndlessScene,    ///< A fight started from a mode button, such as survival or quick battle.
  BeforeStart,
  SettingPopup,
  tryShip,
  Garage,
  GarageSkin,
  Shop,
  SpinWheel,
  gameSkillWheel,
  gameUI,
  PvP,
  PvPMenu,
  GameMenu,
  BossMenu,
  BossGame,
  tryDrone,
  tryShield,
  CreditsPopup,
  Profile,
  QuickBattleMenu,
  QuickBattleGame,
  TutorialScene,
  selectBooster,
  boosterInfo,
  boosterShop,
  endlessModeScene,  ///< An endless-mode run.
  endlessModeMenu,   ///< The endless map.
  giantBossScene,
  giantBossMenu,
};

enum class SceneID {
  Other = -1,
  Main,
  AdventureSelector,
  Adventure,
  Survival,
  QuickBattle,
  TryShip,
  TryDrone,
  TryShield,
  Boss,
  Multiplayer,
};

/// The kind of the scene of that name, whatever its case.
SceneID SceneKind(std::string_view scene_name);

/// Holds the navigation state across scene loads. Most code needs only the functions below it.
class TrackingSceneController : public Component {
 public:
  static inline Ref<TrackingSceneController> THIS;

  static void Describe(Type<TrackingSceneController>& type);

  /// The screen or mode now.
  GameState gameState = GameState::HomeScene;
  /// Where the back button or the end of a run leads. A screen that is its own return point is in both.
  GameState preGameState = GameState::HomeScene;

  static Ref<TrackingSceneController> Instance() { return THIS; }
  /// The kind of the active scene.
  static SceneID Scene();

 private:
  void Awake() override;
  void OnSceneLoaded(const std::string& scene);

  bool in_tutorial_ = false;
};

/// Both read `HomeScene` until a holder exists.
inline GameState CurrentGameState() {
  return TrackingSceneController::THIS ? TrackingSceneController::THIS->gameState : GameState::HomeScene;
}
inline GameState PreGameState() {
  return TrackingSceneController::THIS ? TrackingSceneController::THIS->preGameState : GameState::HomeScene;
}

/// Whether it is any of these: `GameStateIs(GameState::PvP, GameState::BossGame)`.
bool GameStateIs(std::same_as<GameState> auto... states) { return ((CurrentGameState() == states) || ...); }
bool PreGameStateIs(std::same_as<GameState> auto... states) { return ((PreGameState() == states) || ...); }

/// These create the holder in a scene that was started on its own.
void SetGameState(GameState state);
void SetPreGameState(GameState back_to);
void SetGameState(GameState state, GameState back_to);

}  // namespace voidlark
