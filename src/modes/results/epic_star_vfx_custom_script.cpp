/*
 * Reveals the stars of a result screen in two rows that run on the same kind of timer. Setting
 * start leads Update to CheckStarNumber, which switches the black row on; when that row ends, the
 * yellow one follows after yellowStarStartDelay, with a sound for each star.
 */
#include "modes/results/epic_star_vfx_custom_script.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/index_check.h"

namespace voidlark {

void StarRow::Describe(Type<StarRow>& type) {
  type.Field("StarFX", &StarRow::StarFX);
  type.Field("starNumber", &StarRow::starNumber);
  type.Field("delay", &StarRow::delay);
  type.Field("currentDelay", &StarRow::currentDelay);
}

// The end takes a wait of its own: with starNumber 2, the first two waits light a star each and
// the third returns Ended. After that isEnd makes it return Waited, so the yellow row is scheduled
// a single time.
StarRow::Step StarRow::Advance(float seconds) {
  if (isEnd) return Step::Waited;
  currentDelay -= seconds;
  if (currentDelay > 0) return Step::Waited;
  currentDelay = delay;
  if (currentStarNumber == starNumber || !CheckIndex(StarFX, currentStarNumber, "StarFX")) {
    isEnd = true;
    currentStarNumber = 0;
    return Step::Ended;
  }
  StarFX[currentStarNumber++]->SetActive(true);
  return Step::Lit;
}

void EpicStarVfx_customScript::Describe(Type<EpicStarVfx_customScript>& type) {
  type.Field("start", &EpicStarVfx_customScript::start);
  type.Field("levelStarNumber", &EpicStarVfx_customScript::levelStarNumber);
  type.Field("yellowStarStartDelay", &EpicStarVfx_customScript::yellowStarStartDelay);
  type.Field("black", &EpicStarVfx_customScript::black);
  type.Field("yellow", &EpicStarVfx_customScript::yellow);
}

void EpicStarVfx_customScript::Update() {
  if (std::exchange(start, false)) CheckStarNumber();
  if (enabledBlackStars && black.Advance(Time::delta()) == StarRow::Step::Ended) {
    Invoke(&EpicStarVfx_customScript::StartYellowStarAdding, yellowStarStartDelay);
  }
  if (enabledYellowStars && yellow.Advance(Time::delta()) == StarRow::Step::Lit) FXSound::starSound();
}

void EpicStarVfx_customScript::CheckStarNumber() {
  // A number outside 0 to 3 starts neither row.
  if (levelStarNumber < 0 || levelStarNumber > kMaxStars) return;
  yellow.starNumber = levelStarNumber;
  enabledBlackStars = true;
}

}  // namespace voidlark
