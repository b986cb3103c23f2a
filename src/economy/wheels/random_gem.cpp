/*
 * Runs a short draw among gem pictures and pays one gem for the picture it ends on. A start marks
 * a gem as owed and queues the flicks and the finale on timers; each flick draws `rnd` anew, and
 * the finale pays what `rnd` holds by then. If the component is destroyed in between, the debt is
 * paid at that point.
 */
#include "economy/wheels/random_gem.h"

#include "economy/wheels/call_anim_event.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/services/analytics.h"
#include "platform/core/random.h"

namespace voidlark {
namespace {

constexpr int kFlicks = 10;
constexpr float kFlickSeconds = 0.1f;
// Must stay later than the last flick, at 10 * 0.1 = 1 second, or the picture would change after
// the payment.
constexpr float kFinaleSeconds = 1.2f;

}  // namespace

void randomGem::Describe(Type<randomGem>& type) {
  type.Field("isPlaceholder", &randomGem::isPlaceholder);
  type.Field("gems", &randomGem::gems).Required();
  type.Field("light", &randomGem::light);
  type.Field("analyticsEvent", &randomGem::analyticsEvent);
  type.Method("StartRandomAnim", &randomGem::StartRandomAnim);
}

void randomGem::OnEnable() {
  if (isPlaceholder) return;
  ShowOnly(0);
  SetActiveIfPresent(light, false);
}

// A gem that was won is not lost with the scene.
void randomGem::OnDestroy() {
  if (owed_) Grant();
}

void randomGem::StartRandomAnim() {
  // While a gem is owed, another start is ignored, so two draws never overlap.
  if (isPlaceholder || std::exchange(owed_, true)) return;
  SetExitShown(false);
  // Gives `OnDestroy` a gem to pay before the first flick, since 0 is only the resting picture.
  rnd = 1;
  for (int flick = 1; flick <= kFlicks; ++flick) Invoke(&randomGem::showGem, static_cast<float>(flick) * kFlickSeconds);
  Invoke(&randomGem::showFinale, kFinaleSeconds);
}

void randomGem::showGem() {
  // The upper bound is excluded: ten pictures give 1 to 8.
  rnd = Random::Range(1, static_cast<int>(gems.size()) - 1);
  ShowOnly(rnd);
  FXSound::knotSound();
}

void randomGem::showFinale() {
  // Cleared before the payment, so that `OnDestroy` does not pay again.
  owed_ = false;
  FXSound::showRandomGemWin();
  SetActiveIfPresent(light, true);
  Grant();
  SetExitShown(true);
}

void randomGem::Grant() const {
  Balances::Add(keys::Gem(rnd), 1);
  Log::Info("*** show random gem: gem{} Value: {}", rnd, Balances::Gem(rnd));
  if (!analyticsEvent.empty()) Analytics::Log(analyticsEvent, "result_item", fmt::format("gem{:02}", rnd));
}

void randomGem::ShowOnly(int picture) {
  for (int i = 0; i < std::ssize(gems); ++i) gems[i]->SetActive(i == picture);
}

void randomGem::SetExitShown(bool shown) {
  if (const Ref<callAnimEvent> relay = GetComponent<callAnimEvent>()) SetActiveIfPresent(relay->exitButton, shown);
}

}  // namespace voidlark
