#include "app/game.h"

#include "app/components.h"
#include "app/settings_file.h"
#include "platform/scene/objects.h"
#include "platform/scene/scenes.h"
#include "platform/storage/data_folder.h"

namespace voidlark {

Game::Game(const Options& options) : engine_({.data_folder = options.data_dir, .audible = options.audible}) {
  RegisterGameComponents(engine_.registry());
  const SettingsFile settings(options.data_dir / "settings.yaml");
  auto online = settings.Read<OnlineSettings>("online");
  if (!options.server.empty()) online.server = options.server;
  online_.emplace(online, DataFolder::Path());
  Instantiate(LoadTemplate("app/profile_notices"));
  Scenes::Load("Startup");
}

}  // namespace voidlark
