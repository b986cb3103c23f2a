/*
 * Decides after a defeat whether to offer a random booster for a video, and otherwise goes
 * straight on to the replay. Start makes the choice; showAD grants the booster and then takes the
 * same way out, through LevelFailedUIController::OnClick_Replay.
 */
#include "modes/results/gift_control.h"

#include "ads/ad_manager_utilities.h"
#include "foundation/balances.h"
#include "modes/results/level_failed_ui_controller.h"
#include "platform/core/random.h"
#include "platform/ui/image.h"

namespace voidlark {
namespace {

struct Gift {
  std::string_view stock;
  /// Its place on the pre-level screen, which then selects it by itself.
  int booster;
};
// The order has to match boosterIcons, since rnd indexes both.
constexpr Gift kGifts[] = {
    {keys::kExtraLifeStock, 3}, {keys::kBombStock, 6}, {keys::kShieldStock, 5}, {keys::kBulletStock, 4}};

}  // namespace

void giftControl::Describe(Type<giftControl>& type) {
  type.Field("probability", &giftControl::probability);
  type.Field("boosterIcons", &giftControl::boosterIcons).Required();
  type.Field("boosterRawImage", &giftControl::boosterRawImage).Required();
  type.Field("visibilityObject", &giftControl::visibilityObject).Required();
  type.Method("showAD", &giftControl::showAD);
  type.Method("replay", &giftControl::replay);
}

void giftControl::Start() {
  const bool possible = Prefs::GetInt(keys::kGiftActive) == 1 && AdManagerUtilities::CanShowRewardedCustomOrder();
  // With a probability of 50 the rolls 0 to 50 pass, which is 51 out of 100.
  if (!possible || Random::Range(0, 100) > probability) return replay();
  visibilityObject->SetActive(true);
  rnd = Random::Index(boosterIcons);
  if (rnd < std::ssize(kGifts)) boosterRawImage->image = boosterIcons.at(rnd);
}

void giftControl::showAD() {
  // A second call grants nothing and schedules no further replay.
  if (std::exchange(granted_, true)) return;
  if (rnd < std::ssize(kGifts)) {
    Balances::Add(kGifts[rnd].stock, 1);
    Balances::Set(keys::kSelectBooster, kGifts[rnd].booster);
  }
  Invoke(&giftControl::waitedReplay, 0.1f);
}

void giftControl::replay() {
  if (LevelFailedUIController::instance) LevelFailedUIController::instance->OnClick_Replay();
}

}  // namespace voidlark
