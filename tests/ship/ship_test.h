/*
 * Gives ship tests a small scene to fly and shoot in. The constructor prepares the skills and the
 * target template, OpenRange loads the scene, and Fly adds the real ship. AddTarget and DamageTo
 * then measure what its shots do, both counting from kTargetHealth.
 */
#pragma once

#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "platform/storage/prefs.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager_base.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/ship_data.h"
#include "support/engine_test.h"

namespace voidlark {

/// A level in which no wave ever comes.
class EmptyLevel : public LevelManagerBase {
 public:
  int WaveCount() const override { return 1; }
  int CurrentWaveIndex() const override { return 0; }
  bool IsGlobalShieldSystem() const override { return true; }
  bool IsGlobalStageSystem() const override { return true; }
  bool IsBossMode() const override { return false; }
  bool IsSurvival() const override { return false; }
  bool IsQuickBattle() const override { return false; }
  bool IsMultiplayer() const override { return false; }
  // Stays false although nothing spawns, so that the empty range does not pass for a level whose
  // enemies are all out.
  bool SpawnFinished() const override { return false; }
};

/// A firing range: the skills, a camera, managers that do nothing, and targets that stand still.
class ShipTest : public EngineTest {
 protected:
  // DamageTo subtracts from this, so a test that measures twice must set Heath back to it.
  // Whole-number damage stays exact in a float of this size.
  static constexpr float kTargetHealth = 100000;

  ShipTest() {
    // Must be registered before OpenRange names it in a scene.
    engine.registry().Add<EmptyLevel>();
    AddTemplate("target", "{tag: enemy, layer: enemy, CircleCollider: {radius: 0.4}, MoveEnemy: {}}");
    Instantiate(LoadTemplate("gameSkills"))->GetComponent<gameSkills>()->InitializeInstance();
    gameSkills::Instance->Restart();
  }

  void OpenRange(const std::string& objects = "") {
    LoadScene(
        "- {name: Camera, at: [0, 0, -10], Camera: {}}\n"
        "- {name: GameManager, GameManagerBehavior: {enabled: false}}\n"
        "- {name: Level, EmptyLevel: {}}\n" +
        objects);
  }
  /// The real ship, with its guns mounted.
  Player& Fly() {
    OpenRange("- {from: ship/player}\n");
    // The guns are not there at once; without these frames a test could find the ship unarmed.
    Frames(3);
    return *Player::instance;
  }

  static MoveEnemy& AddTarget(Vec2 place, std::string_view tag = "enemy") {
    const Ref<SceneObject> target = Instantiate(LoadTemplate("target"), {.position = Vec3(place, 0)});
    target->SetTag(tag);
    // Set after the target is created, so it replaces the health its template starts with.
    target->GetComponent<MoveEnemy>()->Heath = kTargetHealth;
    return *target->GetComponent<MoveEnemy>();
  }
  static float DamageTo(const MoveEnemy& target) { return kTargetHealth - target.Heath; }
};

}  // namespace voidlark
