/*
 * Searches the boss waves for the frame with the most draw calls. The seed, components, art and
 * game state are set up once, before any fight. Each wave with a boss is then put into a scene of
 * the same name and played for a fixed number of frames, of which only the fuller ones are drawn,
 * into an offscreen window.
 */
#include "bench/boss_fights.h"

#include "app/components.h"
#include "foundation/game_state.h"
#include "foundation/i_singleton.h"
#include "foundation/profile_keys.h"
#include "platform/content/content.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/scene/background.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "platform/ui/ui.h"
#include "play/waves/wave_plan.h"
#include "ship/player.h"

namespace voidlark::bench {
namespace {

constexpr int kFightFrames = 30 * 60;
/// Drawing in software is slow, so a fight is drawn only when it is this much fuller than it has been.
constexpr float kFullerBy = 1.15f;
// Doubled braces come out of fmt::format as single ones; only {0} is replaced, by the wave's name.
constexpr const char* kScene = R"(
objects:
  - {{include: play/scene, with: {{number: 1}}}}
  - {{include: waves/level, with: {{level: {{waves: [{0}], health: 1000}}}}}}
)";

void Frame(Engine& engine) {
  // Background work is finished first, or what a frame shows could depend on the machine's speed.
  Background::Get().Finish(30);
  engine.Frame();
}

}  // namespace

BusiestFrame BusiestBossFrame() {
  Log::SetEnabled(false);
  Random::Seed(1);
  Engine engine({});
  RegisterGameComponents(engine.registry());
  Window window({.offscreen = true});
  window.LoadAllArt();
  SetGameState(GameState::AdventureScene, GameState::AdventureScene);
  Prefs::SetInt(keys::LevelStars(0), 2);
  Instantiate(LoadTemplate("gameSkills"))->GetComponent<ISingleton>()->InitializeInstance();

  BusiestFrame busiest;
  for (const std::string& wave : WaveNames()) {
    if (!PlanWave(Value::Scalar(wave, {}), WaveDifficulty::insane).design.Has("boss")) continue;
    Content::Get().Provide("scenes/BossFight", fmt::format(kScene, wave));
    Scenes::Load("BossFight");
    // The scene gets ten frames to come up before the player is used.
    for (int i = 0; i < 10; ++i) Frame(engine);
    // Without a collider the ship cannot be hit, so the fight goes on.
    Player::instance->GetComponent<Collider>()->SetEnabled(false);
    Player::instance->SetShipPower(Player::instance->FireLevelLimit());

    float fullest = 0;
    for (int i = 0; i < kFightFrames; ++i) {
      Frame(engine);
      const auto shown = static_cast<float>(FindAllOfType<Renderer>().size());
      // The first frame with a boss is drawn, as `fullest` is still 0. After one with 100
      // renderers, 114 are passed over and 116 are drawn.
      if (!FindWithTag("boss") || shown < fullest * kFullerBy) continue;
      fullest = shown;
      window.Draw([](Painter& painter) { Ui::Get().Draw(painter); });
      if (window.draw_calls() > busiest.draw_calls) busiest = {wave, window.draw_calls()};
    }
    // Still 0 means that no frame had a boss, and the result would silently leave this wave out.
    if (fullest == 0) throw std::runtime_error(wave + " brought no boss");
  }
  return busiest;
}

}  // namespace voidlark::bench
