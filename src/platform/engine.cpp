#include "platform/engine.h"

#include "platform/content/builder.h"
#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/scene/background.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace voidlark {

/// Made from top to bottom and destroyed from bottom to top. What components use until they die stands above `world`.
struct Engine::Systems {
  explicit Systems(const Options& options) : content(options.content_folder) {}

  Content content;
  Registry registry;
  Pool pool;
  Builder builder;
  Scenes scenes;
  World world;
  Background background;
};

Engine::Engine(const Options& options) : systems_(std::make_unique<Systems>(options)) {}

Engine::~Engine() { systems_->scenes.Close(); }

Registry& Engine::registry() { return systems_->registry; }

void Engine::Frame(float real_seconds) {
  Systems& s = *systems_;
  s.world.BeginFrame(real_seconds);
  s.background.Deliver();
  s.scenes.SwitchIfDue();
  while (s.world.BeginFixedStep()) {
    s.world.EndFixedStep();
  }
  s.world.Update();
  s.world.LateUpdate();
  s.world.EndFrame();
}

}  // namespace voidlark
