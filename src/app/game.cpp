#include "app/game.h"

#include "app/components.h"
#include "app/settings_file.h"
#include "platform/scene/scenes.h"

namespace voidlark {

Game::Game(const Options& options) : engine_({.data_folder = options.data_dir, .audible = options.audible}) {
  RegisterGameComponents(engine_.registry());
  const SettingsFile settings(options.data_dir / "settings.yaml");
  Scenes::Load("Startup");
}

}  // namespace voidlark
