/*
 * Replays a recorded run: Update advances a clock, and Replay sleeps until it reaches each event's
 * time stamp, in list order.
 */
#include "online/pvp/pvp_ghost_player.h"

namespace voidlark {

void PvpGhostPlayer::Start() {
  TakeSeat();
  StartRoutine(Replay());
}

void PvpGhostPlayer::Update() {
  // The clock stops with the race, so a Replay waiting for a later stamp stays asleep.
  if (!IsRacing()) return;
  totalTimePassed += Time::delta();
  SpendTime(Time::delta());
}

Routine PvpGhostPlayer::Replay() {
  co_await UntilMatchStarts();
  for (const wire::EventObject& event : run.data.runtimeEvents) {
    co_await Until([&] { return totalTimePassed >= event.timeStamp; });
    if (!IsRacing()) break;
    HandleEvent(event);
  }
}

void PvpGhostPlayer::HandleEvent(const wire::EventObject& event) {
  switch (event.eventID) {
    case wire::EventID::StartWave: return EnterWave();
    case wire::EventID::FinishWave:
      Report(fmt::format("finish wave: {}", waveIndex));
      // Earlier waves end without effect here; the next StartWave event moves on.
      if (waveIndex >= WaveCount() - 1) Finish();
      return;
    case wire::EventID::LoseLife: return DropLife();
    case wire::EventID::ChangeShip: return ChangeShip(event.IntValue());
    default: return;
  }
}

}  // namespace voidlark
