#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// One group of a boss's moves.
// TODO: the ways of moving and facing, pauses and loops.
struct BossMove {
  static void Describe(Type<BossMove>& type) {
    type.Field("waypoints", &BossMove::waypoints);
    type.Field("moveSpeed", &BossMove::moveSpeed);
  }

  std::vector<Ref<SceneObject>> waypoints;
  float moveSpeed = 1;
};

struct BossEntries {
  static constexpr size_t kGroups = 7;
  static void Describe(Type<BossEntries>& type) { type.Field("BossData", &BossEntries::BossData); }

  std::vector<BossMove> BossData = std::vector<BossMove>(kGroups);
};

/// A boss's move programme. Its first group is the entry.
struct BossExtension {
  static void Describe(Type<BossExtension>& type) { type.Field("moveList", &BossExtension::moveList); }

  BossEntries moveList;
};

}  // namespace voidlark
