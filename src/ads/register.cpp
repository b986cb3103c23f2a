/*
 * Adds the ad components to the registry, along with the two that draw the local networks' cards
 * and banners.
 */
#include "ads/register.h"

#include "ads/ad_manager.h"
#include "ads/ad_reward_controller.h"
#include "ads/admob_banner.h"
#include "ads/data_manager.h"
#include "ads/local/tip_card.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterAds(Registry& registry) {
  registry.Add<AdManager, AdRewardController, canShowRewarded, AdmobBanner, DataManager>();
  registry.Add<TipDisplay, TipCard>();
}

}  // namespace voidlark
