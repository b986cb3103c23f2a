/*
 * Builds the game in a fixed order: engine, components, settings, online link, services and
 * finally the first scene. The components come before the first template, which is made from them.
 */
#include "app/game.h"

#include "ads/ad_settings.h"
#include "app/components.h"
#include "app/settings_file.h"
#include "foundation/audio/settings.h"
#include "foundation/cheats.h"
#include "foundation/scene_names.h"
#include "platform/scene/objects.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/storage/data_folder.h"
#include "platform/ui/ui.h"

namespace voidlark {

Game::Game(const Options& options)
    : engine_({.data_folder = options.data_dir, .audible = options.audible, .runs_in_background = false}) {
  RegisterGameComponents(engine_.registry());
  const SettingsFile settings(options.data_dir / "settings.yaml");
  auto online = settings.Read<OnlineSettings>("online");
  // A server given in the options wins over the one in the settings file.
  if (!options.server.empty()) online.server = options.server;
  online_.emplace(online, DataFolder::Path());
  AdSettings::Current = settings.Read<AdSettings>("ads");
  Instantiate(LoadTemplate("app/profile_notices"));
  Services::Get().remote_config = std::make_unique<LocalRemoteConfig>(settings.Read<RemoteValues>("remote"));
  CheatManager::DeveloperLaunch = options.developer;
  Ui::Get().sound_volume = SoundVolume;
  // Comes last, so that the scene finds the ad settings, remote values and developer flag already
  // set.
  Scenes::Load(scenes::kStartup);
}

}  // namespace voidlark
