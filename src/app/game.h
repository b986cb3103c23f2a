#pragma once

#include <optional>

#include "app/online_link.h"
#include "app/options.h"
#include "platform/engine.h"

namespace voidlark {

/// The whole game, put together and about to load its first scene. The player's program and the playtest driver both
/// run this. Throws, with one line fit for the player, if it cannot start.
class Game {
 public:
  explicit Game(const Options& options);

  Engine& engine() { return engine_; }

 private:
  /// Above the engine so that it outlives the scenes.
  std::optional<OnlineLink> online_;
  Engine engine_;
};

}  // namespace voidlark
