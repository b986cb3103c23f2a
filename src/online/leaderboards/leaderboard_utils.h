// Sending the player's standing to a leaderboard.
#pragma once

#include "online/leaderboards/leaderboard_descriptor.h"
#include "platform/scene/component.h"

namespace voidlark {

namespace LeaderboardUtils {

/// Whether there is a login to send it with.
bool Initialized();
/// Sends a value above zero. Nothing retries: each value is a total, which the next upload sends again.
void UpdateBoard(const LeaderboardDescriptor& board, float value);
/// The stars plus a fraction that orders equal counts, and never rounds up to the next star.
float WithTieBreak(int stars, float fraction);

}  // namespace LeaderboardUtils

/// Sends the total of all PvP scores, once, when the PvP map is shown.
class UploadPvpScore : public Component {
 public:
  static void Describe(Type<UploadPvpScore>& type);

  LeaderboardDescriptor scoreLeaderboard;

 private:
  void Start() override;
};

}  // namespace voidlark
