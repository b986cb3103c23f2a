#pragma once

#include "foundation/game_state.h"
#include "foundation/i_singleton.h"
#include "platform/core/random.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"
#include "support/engine_test.h"

namespace voidlark {

/// The first adventure level, loaded by itself and played up to just before its first wave.
class LevelTest : public EngineTest {
 protected:
  void SetUp() override {
    Random::Seed(1);
    SetGameState(GameState::AdventureScene, GameState::AdventureScene);
    Instantiate(LoadTemplate("gameSkills"))->GetComponent<ISingleton>()->InitializeInstance();
    Frames(2);
    Scenes::Load("Level1");
    Play(0.5f);
  }

  static GameManagerBehavior& level() { return *GameManagerBehavior::Instance; }
  static Player& ship() { return *Player::instance; }
};

}  // namespace voidlark
