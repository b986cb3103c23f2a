/*
 * Plays the opening of a gift box and pays its coins on the way. Reward starts Celebrate, which
 * waits for ShakeAndBurst, counts the amount up on the screen, adds it to the balance and closes
 * the window. `isRewarding` guards the sequence: while it is set, Reward and Close both return at
 * once.
 */
#include "economy/popups/reward_ui_controller.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/effects/animation_helpers.h"
#include "platform/animation/triggers.h"
#include "platform/core/random.h"
#include "platform/scene/if_present.h"
#include "platform/ui/print.h"

namespace voidlark::Fennoway {
namespace {

constexpr float kShakeSeconds = 2, kJoltSeconds = 0.07f;
/// The box is on its way to this size, which it would reach in `kSwellSeconds`, when it bursts.
constexpr float kBurstScale = 20, kSwellSeconds = 0.2f, kBurstSeconds = 0.15f;

}  // namespace

void RewardUIController::Describe(Type<RewardUIController>& type) {
  type.Field("animatedGiftBox", &RewardUIController::animatedGiftBox).Required();
  type.Field("congratsText", &RewardUIController::congratsText);
  type.Field("sunburst", &RewardUIController::sunburst);
  type.Field("reward", &RewardUIController::reward);
  type.Field("coinIcon", &RewardUIController::coinIcon);
  type.Field("rewardUIBG", &RewardUIController::rewardUIBG);
  type.Field("rewardText", &RewardUIController::rewardText);
  type.Field("animateReward", &RewardUIController::animateReward);
  type.Method("Reward", &RewardUIController::Reward);
  type.Method("Close", &RewardUIController::Close);
}

void RewardUIController::Reward(int rewardValue) {
  if (isRewarding) return;
  // An earlier Celebrate may still be in its last second, waiting to call Close; it is ended here.
  StopAllRoutines();
  StartRoutine(Celebrate(rewardValue));
}

void RewardUIController::Close() {
  if (isRewarding) return;
  object().SetActive(false);
  RewardUIClosed();
  FXSound::buttonClick01();
  SetActiveIfPresent(rewardUIBG, false);
}

Routine RewardUIController::Celebrate(int coins) {
  RewardUIOpened();
  isRewarding = true;
  SetAllActive(std::array{congratsText, reward, sunburst}, false);
  co_await ShakeAndBurst();

  SetAllActive(std::array{reward, coinIcon}, true);
  // Counts one coin per frame, so 20 coins take 20 frames. An amount of 0 skips the loop and
  // leaves the former text.
  for (int counted = 1; counted <= coins; ++counted) {
    PrintTo(rewardText, counted);
    co_await NextFrame();
  }
  // Must come before `isRewarding` is cleared: CoinGift::Pay stops waiting at either, and starts
  // the next interval only if it finds the coins in the balance.
  Balances::Add(keys::kCoins, coins);
  co_await Seconds(0.2f);

  SetAllActive(std::array{congratsText, sunburst}, true);
  if (const auto burst = FindOfType<RewardBurstAnimation>()) burst->ShowStartAnimation();
  if (animateReward) SetTriggerIfPresent(ComponentOn<Animator>(reward), "Reward");
  co_await Seconds(1);
  // Cleared before Close, which would otherwise return at once. For the second in between the
  // player can close the window by hand.
  isRewarding = false;
  co_await Seconds(1);
  Close();
}

Routine RewardUIController::ShakeAndBurst() {
  const Ref<SceneObject> box = animatedGiftBox;
  box->SetActive(true);
  for (const double start = Time::now(); Time::now() - start < kShakeSeconds;) {
    box->SetLocalRotation(Random::Range(-10.f, 10.f));
    box->SetLocalScale(Vec2{Random::Range(0.9f, 1.3f), Random::Range(0.9f, 1.3f)});
    co_await Seconds(kJoltSeconds);
  }
  // The last jolt left a random size, and the swelling goes on from there without a jump.
  const Vec2 from = box->local_scale();
  for (float elapsed = 0; elapsed < kBurstSeconds; elapsed += Time::delta()) {
    // At 0.15 of 0.2 seconds the box has gone three quarters of the way: from a scale of 1 that is
    // 1 + 19 * 0.75 = 15.25.
    box->SetLocalScale(from + (Vec2(kBurstScale) - from) * (elapsed / kSwellSeconds));
    co_await NextFrame();
  }
  box->SetActive(false);
}

}  // namespace voidlark::Fennoway
