/*
 * Requests a rewarded video and only logs whether it was earned or closed, changing no balance or
 * state.
 */
#include "ads/ad_manager_utilities.h"
#include "menus/setup.h"

namespace voidlark {

void setup::showADVideo() { AdManagerUtilities::ShowRewardedFor(this, &setup::OnVideoPlayed, &setup::OnVideoClosed); }

void setup::OnVideoPlayed(int /*amount*/) { Log::Info("Continue: Reward earned"); }

void setup::OnVideoClosed() { Log::Info("Continue: Video closed"); }

}  // namespace voidlark
