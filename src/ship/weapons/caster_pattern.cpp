/*
 * Turns a weapon's level into its list of muzzles. SetCurrentLevel empties the list and has the
 * subclass fill it through BuildCasters. The simple layout then stays fixed until the level is set
 * again, while the torch draws new angles at each call of Casters and leaves them for LastCasters.
 */
#include "ship/weapons/caster_pattern.h"

#include "platform/core/random.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

void CasterPattern::SetCurrentLevel(int level) {
  // With 3 levels, 0 becomes 1 and 5 becomes 3. The inner max keeps the upper bound at 1 when
  // there are none, as clamp needs bounds in order.
  currentLevel = std::clamp(level, 1, std::max(LevelCount(), 1));
  casters.clear();
  BuildCasters();
}

int CasterPattern::MostCasters() {
  // Each layout counts its muzzles in its own way, so each level is laid out in turn.
  const int level = currentLevel;
  size_t most = 0;
  for (int each = 1; each <= LevelCount(); ++each) {
    SetCurrentLevel(each);
    most = std::max(most, casters.size());
  }
  // This rebuilds the muzzles too, so the angles of the last shot are lost, and a level that was
  // never set, 0, comes back as 1.
  SetCurrentLevel(level);
  return static_cast<int>(most);
}

void CasterPatternSimple::Level::Describe(Type<Level>& type) {
  type.Field("casterVectors", &Level::casterVectors);
  type.Field("pairs", &Level::pairs);
}

void CasterPatternSimple::Describe(Type<CasterPatternSimple>& type) {
  type.Field("levels", &CasterPatternSimple::levels).Required();
}

void CasterPatternSimple::BuildCasters() {
  const Level& level = EntryForLevel(levels, CurrentLevel());
  for (const Vec3& muzzle : level.casterVectors) casters.emplace_back(muzzle, muzzle.z);
  for (const Vec3& muzzle : level.pairs) {
    casters.emplace_back(muzzle, muzzle.z);
    // A pair of (0.5, 0.2, 10) gives one muzzle at x 0.5 turned 10 degrees and one at x -0.5
    // turned -10.
    casters.emplace_back(Vec2(-muzzle.x, muzzle.y), -muzzle.z);
  }
}

void CasterPatternTorch::Level::Describe(Type<Level>& type) {
  type.Field("baseAngle", &Level::baseAngle);
  type.Field("angularRange", &Level::angularRange);
  type.Field("bulletCount", &Level::bulletCount);
}

void CasterPatternTorch::Describe(Type<CasterPatternTorch>& type) {
  type.Field("castingDistance", &CasterPatternTorch::castingDistance);
  type.Field("levels", &CasterPatternTorch::levels).Required();
}

void CasterPatternTorch::BuildCasters() {
  const Level& level = EntryForLevel(levels, CurrentLevel());
  casters.assign(std::max(level.bulletCount, 0), Caster({0, castingDistance}, level.baseAngle));
}

const std::vector<Caster>& CasterPatternTorch::Casters() {
  const Level& level = EntryForLevel(levels, CurrentLevel());
  // A base of 0 and a range of 20 give angles from -10 to 10.
  for (Caster& caster : casters) caster.ChangeAngle(level.baseAngle + level.angularRange * Random::Range(-0.5f, 0.5f));
  return casters;
}

}  // namespace voidlark
