/*
 * Hands the component types of the shop, energy, daily rewards, wheels and popups to the
 * platform's registry in a single call. The types are template arguments, so the header of each
 * one has to be included here, and a new economy component needs an entry in one of the lists
 * below.
 */
#include "economy/register.h"

#include "economy/daily/daily_reward_controll.h"
#include "economy/daily/daily_reward_gui.h"
#include "economy/daily/daily_reward_manager.h"
#include "economy/energy/energie_manager.h"
#include "economy/energy/energy_button.h"
#include "economy/offers/spec_offer_setup.h"
#include "economy/popups/coin_gift.h"
#include "economy/popups/daily_reward_controller1.h"
#include "economy/popups/reward_ui_controller.h"
#include "economy/shop/shop.h"
#include "economy/wheels/call_anim_event.h"
#include "economy/wheels/random_gem.h"
#include "economy/wheels/spin_wheel_controller.h"
#include "economy/wheels/win_wheel_control.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterEconomy(Registry& registry) {
  registry.Add<shop, specOfferSetup, energieManager, energyButton>();
  registry.Add<DailyRewardManager, DailyRewardGUI, dailyRewardControll, moveButton, DailyRewardTimeDisplay>();
  registry.Add<SpinWheelController, winWheelControl, callAnimEvent, randomGem>();
  // Two of these types sit in nested namespaces and need their qualifier.
  registry.Add<Fennoway::RewardUIController, Pelloquin::DailyRewardController1, CoinGift>();
}

}  // namespace voidlark
