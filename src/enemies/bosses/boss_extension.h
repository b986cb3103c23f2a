// A boss's move programme, as its spawner hands it over. `BossMover` runs it.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// Walking the waypoints in order, fast or shuffled; jumping between them; sweeping a beam along them; or ramming.
enum class MoveType { Normal, Fast, RandomMove, Teleport, LaserAttack, FakeAttack };
/// Upright, turning slowly toward the ship, or always facing it.
enum class FaceType { Off, Follow, Aim };
enum class WaveOrderType { ListOrder, Random };

struct NBTeleport {
  static void Describe(Type<NBTeleport>& type);

  bool randomTeleport = false;
  /// Seconds hidden, and shown before and after each jump.
  float teleportTravelTime = 0, teleportStayTime = 0;
  /// Extra passes over the waypoints.
  int teleportLimit = 0;
  /// Left empty, they are the usual ones.
  Ref<SceneObject> teleportVFXOut, teleportVFXIn;

  /// Puts the usual effects in the empty places. Called on loading, so that the first jump reads no file mid-fight.
  void FillInEffects();
};

struct NBFakeAttack {
  static void Describe(Type<NBFakeAttack>& type);

  float ramSpeed = 1;
  /// Seconds of aiming, and of rest at the far end.
  float startAttackDelay = 1, stayDelay = 0;
};

/// One group of a boss's moves.
struct BossMove {
  static void Describe(Type<BossMove>& type);

  std::string stateName;
  /// A group without any ends the programme.
  std::vector<Ref<SceneObject>> waypoints;
  float waypointStartDelay = 0;
  MoveType moveType = MoveType::Normal;
  FaceType facetype = FaceType::Off;
  /// Fiftieths of the remaining turn that `Follow` makes in a frame.
  float rotSpeed = 0;
  float moveSpeed = 1;
  /// A fast group's speed, as a factor on the boss's own.
  float fastMoveMultiplier = 1;
  /// Seconds at each waypoint.
  float waypointStop = 0;
  /// Walks the waypoints `loopLimit` more times, with `loopDelay` more at each stop of the last pass.
  bool loop = false;
  int loopLimit = 0;
  float loopDelay = 0;
  NBTeleport teleportMove;
  NBFakeAttack fakeAttackMove;
};

struct BossEntries {
  static constexpr size_t kGroups = 7;
  static void Describe(Type<BossEntries>& type);

  std::vector<BossMove> BossData = std::vector<BossMove>(kGroups);
};

/// Its first group is the entry; the others repeat for as long as the boss lives.
struct BossExtension {
  static void Describe(Type<BossExtension>& type);

  /// A random order is drawn once for each fight.
  WaveOrderType MovePatternOrder = WaveOrderType::ListOrder;
  BossEntries moveList;
};

}  // namespace voidlark
