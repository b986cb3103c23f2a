/*
 * Describes a boss's move programme to the content loader, from the whole programme down to the
 * settings of a single teleport or ram. The data nests: an extension holds its entries, these hold
 * the groups, and each group carries its settings for both special moves, whichever type it has.
 * `BossMover` reads the result during the fight.
 */
#include "enemies/bosses/boss_extension.h"

#include "platform/scene/objects.h"

namespace voidlark {

void NBTeleport::Describe(Type<NBTeleport>& type) {
  type.Field("randomTeleport", &NBTeleport::randomTeleport);
  type.Field("teleportTravelTime", &NBTeleport::teleportTravelTime);
  type.Field("teleportStayTime", &NBTeleport::teleportStayTime);
  type.Field("teleportLimit", &NBTeleport::teleportLimit);
  type.Field("teleportVFXOut", &NBTeleport::teleportVFXOut);
  type.Field("teleportVFXIn", &NBTeleport::teleportVFXIn);
}

void NBTeleport::FillInEffects() {
  // Only an empty place is filled, so effects chosen in content stay. `BossMover` calls this again
  // on its own copy of the group, which finds them in place if they were loaded before.
  if (!teleportVFXOut) teleportVFXOut = LoadTemplate("Prefabs/BossMove/teleportVFXOut");
  if (!teleportVFXIn) teleportVFXIn = LoadTemplate("Prefabs/BossMove/teleportVFXIn");
}

void NBFakeAttack::Describe(Type<NBFakeAttack>& type) {
  // The boss rams at this speed and returns at half of it: 6 out, 3 back.
  type.Field("ramSpeed", &NBFakeAttack::ramSpeed);
  type.Field("startAttackDelay", &NBFakeAttack::startAttackDelay);
  type.Field("stayDelay", &NBFakeAttack::stayDelay);
}

void BossMove::Describe(Type<BossMove>& type) {
  type.Field("stateName", &BossMove::stateName);
  type.Field("waypoints", &BossMove::waypoints);
  type.Field("waypointStartDelay", &BossMove::waypointStartDelay);
  type.Field("moveType", &BossMove::moveType);
  type.Field("facetype", &BossMove::facetype);
  type.Field("rotSpeed", &BossMove::rotSpeed);
  // Used by normal and shuffled walks and by the laser's sweep. A fast walk takes
  // `fastMoveMultiplier` times the boss's own speed instead, so 2 on a speed of 3 gives 6.
  type.Field("moveSpeed", &BossMove::moveSpeed);
  type.Field("fastMoveMultiplier", &BossMove::fastMoveMultiplier);
  type.Field("waypointStop", &BossMove::waypointStop);
  type.Field("loop", &BossMove::loop);
  // Counts extra passes and matters only with `loop`: 2 means three passes in all.
  type.Field("loopLimit", &BossMove::loopLimit);
  type.Field("loopDelay", &BossMove::loopDelay);
  type.Field("teleportMove", &BossMove::teleportMove);
  type.Field("fakeAttackMove", &BossMove::fakeAttackMove);
}

void BossEntries::Describe(Type<BossEntries>& type) { type.Field("BossData", &BossEntries::BossData); }

void BossExtension::Describe(Type<BossExtension>& type) {
  type.Field("MovePatternOrder", &BossExtension::MovePatternOrder);
  type.Field("moveList", &BossExtension::moveList);
}

}  // namespace voidlark
