/*
 * Adds the components of the game modes to the registry it is given: bosses, daily modes, survival
 * and endless runs.
 */
#include "modes/register.h"

#include "modes/boss_selector.h"
#include "modes/bosses/boss_timer.h"
#include "modes/bosses/giant_boss_manager.h"
#include "modes/daily/daily_game_mode_ui.h"
#include "modes/daily_game_mode_controller.h"
#include "modes/quick_battle_controller.h"
#include "modes/start_panels.h"
#include "modes/surv_timer.h"
#include "platform/content/registry.h"

namespace voidlark {

// The three calls only group the types by mode; they all fill the same registry.
void RegisterModes(Registry& registry) {
  registry.Add<bossSelector, bossTimer, giantBossManager>();
  registry.Add<dailyGameModeController, dailyGameModeUI, dailyGameInit, DailyChallengeTimer, quickBattleController>();
  registry.Add<SurvivalPanel, EndlessPanel, survTimer, endlessModeRewards>();
}

}  // namespace voidlark
