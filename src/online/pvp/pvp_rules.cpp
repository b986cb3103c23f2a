/*
 * Ties the names of the authored fields to the members that hold them, and looks up a difficulty
 * by its level. The sections of the rules and the list of difficulties are marked as required.
 */
#include "online/pvp/pvp_rules.h"

#include <algorithm>

namespace voidlark {

void PvpRules::Describe(Type<PvpRules>& type) {
  type.Field("playerCount", &PvpRules::playerCount);
  type.Field("timeLimit", &PvpRules::timeLimit);
  type.Field("deathTimeLimit", &PvpRules::deathTimeLimit);
  type.Field("gameOverWaveDifference", &PvpRules::gameOverWaveDifference);
  type.Field("playerLives", &PvpRules::playerLives);
  type.Field("aiWaveTimeRangeMultiplier", &PvpRules::aiWaveTimeRangeMultiplier);
  type.Field("aiShipChangeChance", &PvpRules::aiShipChangeChance);
  type.Field("minDifficultyOffset", &PvpRules::minDifficultyOffset);
  type.Field("maxDifficultyOffset", &PvpRules::maxDifficultyOffset);
  type.Field("sections", &PvpRules::sections).Required();
}

void PvpRules::Wave::Describe(Type<Wave>& type) {
  type.Field("pool", &Wave::pool);
  type.Field("isBoss", &Wave::isBoss);
}

void PvpRules::Section::Describe(Type<Section>& type) {
  type.Field("healthMultiplier", &Section::healthMultiplier);
  type.Field("waves", &Section::waves);
}

void PvpDifficultyData::Describe(Type<PvpDifficultyData>& type) {
  type.Field("difficulties", &PvpDifficultyData::difficulties).Required();
}

void PvpDifficultyData::Difficulty::Describe(Type<Difficulty>& type) {
  type.Field("speed", &Difficulty::speed);
  type.Field("lifeDropChance", &Difficulty::lifeDropChance);
}

// With 21 entries, level 25 reads entry 20 and level -1 reads entry 0. The empty table is caught
// first because MaxDifficulty() is then -1, and std::clamp needs a lower bound that does not
// exceed the upper; the result is speed 0 and no chance of a dropped life.
PvpDifficultyData::Difficulty PvpDifficultyData::GetDifficulty(int level) const {
  return difficulties.empty() ? Difficulty{} : difficulties[std::clamp(level, 0, MaxDifficulty())];
}

}  // namespace voidlark
