/*
 * Flies an enemy along its waypoints and decides what happens on arrival. Two indices advance
 * separately: one through the waypoints, which trigger events, and one through the finer spline,
 * which shapes the flight. Reaching the last waypoint ends the path or starts another lap, and
 * from there the first dash or ram is scheduled. Enemies that are ramming ignore the spline and
 * head straight for the waypoint.
 */
#include "enemies/house/random_bullet_enemy.h"
#include "enemies/move_enemy.h"
#include "platform/animation/animator.h"
#include "platform/animation/catmull_rom.h"
#include "platform/core/random.h"

namespace voidlark {
namespace {

constexpr float kArrivalDistance = 0.05f;
/// Where a kamikaze comes back from.
constexpr float kReturnHeight = 8;

bool IsTeleport(Ref<SceneObject> waypoint) {
  return waypoint && waypoint->tag().find("wTeleport") != std::string::npos;
}

}  // namespace

void MoveEnemy::GenerateSpline() {
  std::vector<Vec2> controls;
  for (const Ref<SceneObject> waypoint : waypoints) {
    // Missing waypoints are skipped. If none is left, the old spline stays.
    if (waypoint) controls.emplace_back(waypoint->position());
  }
  if (!controls.empty()) spline = SampleCatmullRom(controls, curveResolution);
}

bool MoveEnemy::FollowPath() {
  if (waypoints.size() < 2) return false;
  if (spline.empty()) GenerateSpline();

  // A kamikaze takes its points two at a time, which can carry it past the last.
  const bool returning = IsKamikaze() && wait;
  const auto next_in = [&](const auto& list, size_t reached) {
    // Clamped to the end: in a list of four, index 5 still yields the last entry. A kamikaze
    // waiting for its next ram heads for the last one, its place.
    return returning ? list.back() : list[std::min(reached + 1, list.size() - 1)];
  };
  const Ref<SceneObject> next = next_in(waypoints, currentWaypoint);
  // Must precede the spline lookup: without a live waypoint the spline can still be empty.
  if (!next) return false;
  const Vec3 waypoint(Vec2(next->position()), 0);
  const Vec3 point(next_in(spline, currentSplinePoint), 0);
  savedWayPoint = Vec3(Vec2(next->local_position()), 0);

  if (IsKamikaze() && firstKamikaze) {
    SetPosition(MoveTowards(Position(), waypoint, kamikazeSpeed * Time::delta()));
  } else if (!moveRoutine) {
    const bool teleporting = IsTeleport(next) && IsTeleport(waypoints[currentWaypoint]);
    SetPosition(MoveTowards(Position(), point, (teleporting ? wTeleportSpeed : speed) * Time::delta()));
  }

  if (glm::distance(Position(), point) < kArrivalDistance) PassSplinePoint();
  if (glm::distance(Position(), waypoint) < kArrivalDistance) PassWaypoint();
  return true;
}

void MoveEnemy::PassSplinePoint() {
  // The index is the last point reached, so with 10 points it stops at 8, flying toward 9.
  if (currentSplinePoint >= std::ssize(spline) - 2) {
    // A lap flies from the last point back by the first, so a circuit's first point is part of its round.
    if (loop) currentSplinePoint = 0;
    return;
  }
  if (!firstHunt) {
    ++currentSplinePoint;
    if (isGlobalTimer && kamikaze && firstKamikaze && currentSplinePoint == curveResolution) currentSplinePoint *= 2;
  }
  if (IsKamikaze() && !firstKamikaze) ++currentSplinePoint;
}

void MoveEnemy::PassWaypoint() {
  if (isGlobalTimer) SetLocalPosition(savedWayPoint);
  if (ChickenValue == kCreature && object().child_count() > 0) {
    SceneObject& body = *object().child(0);
    body.SetLocalPosition(Vec2(body.local_position().x, 0));
  }
  if (currentWaypoint >= std::ssize(waypoints) - 2) return EndPath();

  if (huntAlone && firstHunt && !beginHuntAlone && !wait) {
    // The index stands still during a dash, so this would otherwise schedule a new dash on each
    // frame spent at the target.
    wait = true;
    Invoke(&MoveEnemy::delayedHunt, Random::Range(0.2f, 1.2f));
  } else if (!firstHunt) {
    currentWaypoint += isGlobalTimer && kamikaze && firstKamikaze && currentWaypoint == 0 ? 2 : 1;
  }

  if (!IsKamikaze()) return;
  if (!firstKamikaze) {
    ++currentWaypoint;
  } else if (!beginKamikaze && !wait) {
    if (!OnWaveClock()) {
      wait = true;
      ScheduleKamikaze(kamikazeRepeatTimer);
    }
    // Reappears at the top of its column after a ram and flies in from there.
    SetPosition({firstKamikazePos, kReturnHeight, 0});
  }
}

void MoveEnemy::EndPath() {
  if (loop) {
    currentWaypoint = 0;
  } else {
    if (lastSpawnChicken) {
      // With 30 enemies counted and the default delay of 0.5, the sway starts after 0.3 + 0.25 =
      // 0.55 s. The reset below lets the next stagger begin at zero.
      if (animationDelay != 0) Invoke(&MoveEnemy::startAnimation, spawnCount / 100.f + animationDelay * 0.5f);
      spawnCount = 0;
    }
    beginMove = false;
  }

  if (huntAlone && firstHunt && huntWaitTime > kDashWarningSeconds)
    Invoke(&MoveEnemy::WarnOfDash, huntWaitTime - kDashWarningSeconds);
  if (huntAlone) Invoke(&MoveEnemy::delayedHunt, firstHunt ? huntWaitTime : Random::Range(0.2f, 1.2f));
  // Only the first ram is arranged here; `PassWaypoint` or the wave's clock takes care of the
  // later ones.
  if (!IsKamikaze() || firstKamikaze) return;
  if (OnWaveClock()) {
    SetLocalPosition(savedWayPoint);
  } else {
    ScheduleKamikaze(kamikazeStartTime);
  }
}

void MoveEnemy::startAnimation() {
  if (!RandomBulletEnemy::instance) return;
  if (const Ref<Animator> sway = RandomBulletEnemy::instance->GetComponent<Animator>()) sway->SetTrigger("move");
}

}  // namespace voidlark
