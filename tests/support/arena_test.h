#pragma once

#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "play/level_manager.h"
#include "ship/ship_data.h"
#include "ship/skin.h"
#include "support/level_test.h"

namespace voidlark {

/// A level that sends no waves of its own, with an unarmed ship that has spent its sustain: the first hit counts.
class ArenaTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LevelManager::instance->StopAllRoutines();
    LevelManager::instance->SetEnabled(false);
    Skin::ActiveSkin->RemoveWeapons();
    Player::CurrentShip->OnSustain();
  }

  static RandomBulletEnemy& house() { return *RandomBulletEnemy::instance; }

  /// A copy of a wave, given by its name or written out. It is still hidden.
  static Ref<SceneObject> MakeWave(const std::string& wave, std::string_view difficulty = "normal") {
    const std::string source =
        fmt::format("{{from: waves/wave, name: Wave, with: {{wave: {}, difficulty: {}}}}}", wave, difficulty);
    return Instantiate(Ref<SceneObject>(Reader().Object(Value::Parse(source, "test"))));
  }

  /// Shows a wave of one enemy whose place is (0, 3.5), and plays until it has appeared.
  Ref<MoveEnemy> SendOne(const std::string& enemy, const std::string& tactic = "null") {
    MakeWave(fmt::format("{{formation: [a], fire: false, tactic: {}, squads: {{a: {{enemy: {}, path: hook, at: 0}}}}}}",
                         tactic, enemy))
        ->SetActive(true);
    PlayUntil([count = MoveEnemy::AllEnemies.size()] { return MoveEnemy::AllEnemies.size() > count; }, 1);
    Frames(1);
    return MoveEnemy::AllEnemies.back();
  }

  /// Whether the condition came true in time.
  bool PlayUntil(const std::function<bool()>& condition, float seconds) {
    for (const float end = Time::unscaled_now() + seconds; !condition(); Frames(1)) {
      if (Time::unscaled_now() > end) return false;
    }
    return true;
  }

  static void MoveShip(Vec2 position) { ship().object().SetPosition(position); }
};

}  // namespace voidlark
