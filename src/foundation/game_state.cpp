/*
 * Classifies scenes by name and keeps the navigation state in one holder that outlives them.
 * Writers go through `Holder`, which makes the holder on demand, while readers fall back to home
 * without making one. The holder also listens for scene loads, to put the state right after the
 * tutorial.
 */
#include "foundation/game_state.h"

#include "foundation/i_singleton.h"
#include "foundation/persistence.h"
#include "foundation/scene_names.h"
#include "platform/scene/scenes.h"

namespace voidlark {
namespace {

// `lower` must already be in lower case, since only `text` is folded, and only its ASCII letters.
// A text shorter than the prefix does not match, because the lengths differ.
bool BeginsWithInAnyCase(std::string_view text, std::string_view lower) {
  return std::ranges::equal(text.substr(0, lower.size()), lower, {},
                            [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
}

TrackingSceneController& Holder() { return EnsureInstance(TrackingSceneController::THIS, "TrackingSceneController"); }

}  // namespace

SceneID SceneKind(std::string_view scene_name) {
  constexpr std::pair<std::string_view, SceneID> kExactNames[] = {
      {"main", SceneID::Main},
      {"map_level", SceneID::AdventureSelector},
      {"survivalbattle", SceneID::Survival},
      {"quickbattle", SceneID::QuickBattle},
      {"tryship", SceneID::TryShip},
      {"trydrone", SceneID::TryDrone},
      {"tryshield", SceneID::TryShield},
      {"bossmode", SceneID::Boss},
  };
  for (const auto& [name, kind] : kExactNames) {
    // Equal lengths turn the prefix test into a whole match: "BossMode" is `Boss`, but "BossMode2"
    // falls through to `Other`.
    if (scene_name.size() == name.size() && BeginsWithInAnyCase(scene_name, name)) return kind;
  }
  // Numbered scenes match by prefix, so "Level12" is `Adventure`.
  if (BeginsWithInAnyCase(scene_name, "level")) return SceneID::Adventure;
  if (BeginsWithInAnyCase(scene_name, "multiplayer")) return SceneID::Multiplayer;
  return SceneID::Other;
}

void TrackingSceneController::Describe(Type<TrackingSceneController>& type) {
  type.Priority(-100);
  type.Field("gameState", &TrackingSceneController::gameState);
  type.Field("preGameState", &TrackingSceneController::preGameState);
}

SceneID TrackingSceneController::Scene() { return SceneKind(Scenes::active_name()); }

void TrackingSceneController::Awake() {
  // A surplus copy must stop here, as it is about to be destroyed and should neither subscribe nor
  // touch the state.
  if (!KeepFirstCopy(THIS, *this)) return;
  if (Scenes::active_name().find(scenes::kMain) != std::string::npos) gameState = GameState::HomeScene;
  Scenes::loaded().Subscribe(this, &TrackingSceneController::OnSceneLoaded);
}

// The tutorial's holder outlives it, and the daily-reward watcher reloads a menu that is not at home.
void TrackingSceneController::OnSceneLoaded(const std::string& scene) {
  // The flag still describes the previous scene here, so it must be read before the next line
  // updates it. Only a direct step from the tutorial to the menu resets both states.
  if (in_tutorial_ && scene == scenes::kMain) gameState = preGameState = GameState::HomeScene;
  in_tutorial_ = scene == scenes::kTutorial;
}

void SetGameState(GameState state) { Holder().gameState = state; }

void SetPreGameState(GameState back_to) { Holder().preGameState = back_to; }

// The single setters leave the other value as it was; this one changes the screen and its return
// point together.
void SetGameState(GameState state, GameState back_to) {
  SetGameState(state);
  SetPreGameState(back_to);
}

}  // namespace voidlark
