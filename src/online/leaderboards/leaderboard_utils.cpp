/*
 * Sends the player's totals to leaderboards. UploadPvpScore waits for the PvP menu and for
 * Initialized, then calls UpdateBoard, which needs that login because it reads the user's id.
 */
#include "online/leaderboards/leaderboard_utils.h"

#include "foundation/game_state.h"
#include "foundation/profile_keys.h"
#include "foundation/timer.h"
#include "online/client/api.h"
#include "online/user/user_manager.h"
#include "platform/storage/prefs.h"

namespace voidlark {

bool LeaderboardUtils::Initialized() { return API::IsInitialized && UserManager::UserExists(); }

void LeaderboardUtils::UpdateBoard(const LeaderboardDescriptor& board, float value) {
  if (value <= 0) return;
  const API::UserRankObject rank{.userId = UserManager::User()->id,
                                 .version = board.version,
                                 .leaderboardId = board.id,
                                 .leaderboardType = "stars",
                                 .value = value};
  API::Instance->UpdateUserRank(rank.userId, board.id, board.version, rank);
}

// 12 stars and 0.25 give 12.25. A fraction of 1 or more is held to the largest float below 13, and
// a negative one to 12, so the star count survives rounding down.
float LeaderboardUtils::WithTieBreak(int stars, float fraction) {
  const auto whole = static_cast<float>(stars);
  return std::clamp(whole + fraction, whole, std::nextafter(whole + 1, whole));
}

void UploadPvpScore::Describe(Type<UploadPvpScore>& type) {
  type.Field("scoreLeaderboard", &UploadPvpScore::scoreLeaderboard).Required();
}

void UploadPvpScore::Start() {
  const auto upload = [this] {
    // The total is read when the wait ends, not at Start.
    LeaderboardUtils::UpdateBoard(scoreLeaderboard, static_cast<float>(Prefs::GetInt(keys::kPvpScore.total)));
  };
  Timer::InvokeWhen(this, upload, [] { return GameStateIs(GameState::PvPMenu) && LeaderboardUtils::Initialized(); });
}

}  // namespace voidlark
