/*
 * Hands the online types to the registry that the caller passes in, grouped into client and user,
 * connection, leaderboards and duels. The types go as template arguments, so a new one needs its
 * header included above and its name in one of these lists.
 */
#include "online/register.h"

#include "online/client/api.h"
#include "online/clock/server_time_monitor.h"
#include "online/connection/check_internet.h"
#include "online/connection/connection_monitor.h"
#include "online/connection/connection_monitor_pvp.h"
#include "online/leaderboards/leaderboard_gui.h"
#include "online/leaderboards/leaderboard_record.h"
#include "online/leaderboards/leaderboard_utils.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_ai_player.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_debug_window.h"
#include "online/pvp/pvp_game_ui.h"
#include "online/pvp/pvp_ghost_player.h"
#include "online/pvp/pvp_wave_data.h"
#include "online/user/user_manager.h"
#include "online/user/user_name.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterOnline(Registry& registry) {
  registry.Add<API, UserManager, UserName, ServerTimeMonitor>();
  registry.Add<ConnectionMonitor, ConnectionMonitorPvp, checkInternet>();
  registry.Add<LeaderboardCanvas, LeaderboardGUI, LeaderboardButton, UploadPvpScore>();
  registry.Add<AdventureStarsRecord, PvpScoreRecord, SurvivalPointsRecord>();
  registry.Add<pvpContorller, PvpDebugWindow, LevelManagerMultiplayer, PvpWaveData, PvpAiPlayer, PvpGhostPlayer>();
  // The two widgets belong with PvpGameUI, which gives them out: CreateUserWidget for an
  // opponent's panel, CreateTeamWidget for a team's.
  registry.Add<PvpGameUI, PvpUserWidget, PvpTeamWidget>();
}

}  // namespace voidlark
