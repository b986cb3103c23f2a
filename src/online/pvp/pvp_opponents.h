// The two kinds of opponent in a duel. Each takes its object's name as its own.
#pragma once

#include "platform/scene/component.h"
#include "server/records.h"

namespace voidlark {

// TODO: both come with the duels, as `IPvpUnit`s.

/// A simulated pilot.
class PvpAiPlayer : public Component {};

/// The recorded run of another player.
class PvpGhostPlayer : public Component {
 public:
  wire::PvpRunObject run;
};

}  // namespace voidlark
