/*
 * Turns the slot where a skill wheel stops into a stored prize, a raised skill and a filled prize
 * window. Each bound `gameSkill_Result<n>` calls `Pay` with slot n - 1, which adds the prize to
 * the balances, has the skill screen raise the slot's skill and then fills the window from what
 * the screen selected. While the wheel turns, `wheelCollider` moves the marker and ticks, until
 * `Pay` sets the shared `spinEnd`.
 */
#include "garage/skills/skill_wheel_results.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/services/analytics.h"
#include "garage/skills/game_skills_controller.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

struct Prize {
  std::string key;
  int amount;
  std::string result_item;
};

// Takes slots 0 to 11. An even slot's label runs one ahead of its stock number: slot 4 gives
// `StartShipStock(3)` and "ship04".
Prize PrizeOf(int slot) {
  // Every other slot holds a start ship.
  if (slot % 2 == 0) return {keys::StartShipStock(slot / 2 + 1), 1, fmt::format("ship{:02}", slot / 2 + 2)};
  // For the odd slots in order, so moving an entry moves the prize to another slot.
  const struct {
    std::string_view key;
    int amount;
    const char* result_item;
  } others[] = {{keys::kExtraLifeStock, 1, "b_life"}, {keys::kBombStock, 1, "b_bomb"},
                {keys::kCoins, 5000, "coin5000"},     {keys::kRetarderStock, 1, "b_retarder"},
                {keys::kCoins, 1000, "coin1000"},     {keys::kDiamonds, 1, "diamond1"}};
  // Integer division pairs slots 1, 3, 5 with entries 0, 1, 2: slot 3 gives the bomb, slot 11 the
  // diamond.
  const auto& [key, amount, result_item] = others[slot / 2];
  return {std::string(key), amount, result_item};
}

}  // namespace

void SkillWheelResults::Describe(Type<SkillWheelResults>& type) {
  type.Field("screen", &SkillWheelResults::screen).Required();
  type.Field("spinWheel", &SkillWheelResults::spinWheel).Required();
  type.Field("winTitle", &SkillWheelResults::winTitle).Required();
  type.Field("winDescription", &SkillWheelResults::winDescription).Required();
  type.Field("prizeNames", &SkillWheelResults::prizeNames).Required();
  type.Method("gameSkill_Result1", &SkillWheelResults::gameSkill_Result<1>);
  type.Method("gameSkill_Result2", &SkillWheelResults::gameSkill_Result<2>);
  type.Method("gameSkill_Result3", &SkillWheelResults::gameSkill_Result<3>);
  type.Method("gameSkill_Result4", &SkillWheelResults::gameSkill_Result<4>);
  type.Method("gameSkill_Result5", &SkillWheelResults::gameSkill_Result<5>);
  type.Method("gameSkill_Result6", &SkillWheelResults::gameSkill_Result<6>);
  type.Method("gameSkill_Result7", &SkillWheelResults::gameSkill_Result<7>);
  type.Method("gameSkill_Result8", &SkillWheelResults::gameSkill_Result<8>);
  type.Method("gameSkill_Result9", &SkillWheelResults::gameSkill_Result<9>);
  type.Method("gameSkill_Result10", &SkillWheelResults::gameSkill_Result<10>);
  type.Method("gameSkill_Result11", &SkillWheelResults::gameSkill_Result<11>);
  type.Method("gameSkill_Result12", &SkillWheelResults::gameSkill_Result<12>);
}

void SkillWheelResults::Pay(int slot) {
  const Prize prize = PrizeOf(slot);
  Balances::Add(prize.key, prize.amount);
  // Comes before the title is set, because the title is read through `selectedSkill`.
  screen->setSkillEndWhill(slot);
  // Static, so it silences the colliders of all slots at once.
  spinEnd = true;
  winTitle->text = screen->skills[screen->selectedSkill].name;
  // `prizeNames` needs an entry for each slot, since `at` throws on a missing one.
  winDescription->text = prizeNames.at(slot);
  spinWheel->ShowWinner(slot);
  FXSound::spinningEndSoundFX();
  Analytics::Log("lucky_wheel_reward", "result_item", prize.result_item);
}

void wheelCollider::Describe(Type<wheelCollider>& type) {
  type.Field("colliderEllement", &wheelCollider::colliderEllement);
  type.Field("timer", &wheelCollider::timer);
  type.Method("OnPassed", &wheelCollider::OnPassed);
}

void wheelCollider::OnPassed() {
  // With a `timer` of 1, a slot enabled at second 10 stays quiet until second 11. After that it
  // ticks only while a spin has no result yet and the skill screen is open.
  if (Time::now() < quiet_until_ || SkillWheelResults::spinEnd || !gameSkillsController::instance) return;
  gameSkillsController::instance->setActualBox(colliderEllement);
  FXSound::knotSound();
}

}  // namespace voidlark
