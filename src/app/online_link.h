#pragma once

#include <filesystem>
#include <optional>

#include "online/online_settings.h"
#include "platform/net/network.h"
#include "server/game_server.h"

namespace voidlark {

/// Connects the game to the server that the settings name or, if they name none, to one that it starts in this process.
/// It must outlive the scenes, which may still send while they close.
class OnlineLink {
 public:
  /// Throws, with a line for the player, if a setting is wrong or the built-in server cannot start.
  OnlineLink(const OnlineSettings& settings, const std::filesystem::path& data_folder);

 private:
  /// Starts afresh if the server's data is damaged.
  void StartBuiltIn(const std::filesystem::path& folder);

  std::optional<server::GameServer> built_in_;
  std::optional<Network> network_;
};

}  // namespace voidlark
