#pragma once

#include "online/pvp/pvp_opponent.h"
#include "server/records.h"

namespace voidlark {

/// A recorded opponent: it replays another player's run, event by event. If the events run out before it has finished
/// or died, it stays in its last wave.
class PvpGhostPlayer final : public PvpOpponent {
 public:
  PvpGhostPlayer() : PvpOpponent("Ghost", -1) {}

  /// One that has passed `wire::IsPlayableRun`.
  wire::PvpRunObject run;

 private:
  void Start() override;
  void Update() override;

  Routine Replay();
  void HandleEvent(const wire::EventObject& event);

  /// It runs from the start of the scene, and so 0.3 s ahead of the clock that stamped the events.
  float totalTimePassed = 0;
};

}  // namespace voidlark
