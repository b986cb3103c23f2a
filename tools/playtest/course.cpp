#include "playtest/course.h"

#include <limits>
#include <optional>
#include <vector>

namespace voidlark::playtest {
namespace {

using Kind = Sighting::Kind;

// Each candidate course is flown in the mind, against everything flying on as it does now.
constexpr int kSteps = 12;
constexpr float kStepSeconds = 0.075f;
/// What a step counts against the one before: a far danger leaves time to think again.
constexpr float kDiscount = 0.82f;
constexpr int kDirections = 16;
constexpr std::array kHops{0.12f, 0.3f, 0.55f, 0.9f, 1.4f, 2.2f};

// Costs. A unit of distance from where it would like to be costs 1.
constexpr float kCrashCost = 400;
constexpr float kGrazeCost = 14;
constexpr float kCornerCost = 1.5f;
constexpr float kChangeOfMindCost = 0.15f;

constexpr float kRushSpeed = 2.5f, kWakeSeconds = 0.7f, kWakeBerth = 0.9f;
/// Units a second squared; less is only the beat between frames and physics steps.
constexpr float kNoticedSwerve = 1.5f;

/// Low, to see things coming, but with room to back away.
constexpr float kHomeY = -3.1f;
constexpr float kBehindY = 2.5f;
/// It heads for a falling pickup once that is this low, and waits for it no higher than that.
constexpr float kNoticeY = -0.5f, kReachY = -2.6f;
constexpr float kShotSpeed = 12;

/// The room that it likes to keep. Enemies turn and fire, so they get more than shots, and the fast ones most.
float Berth(const Sighting& threat) {
  if (threat.kind == Kind::Enemy) return 0.5f + 0.1f * glm::length(threat.velocity);
  return threat.tracked ? 0.22f : 0.5f;
}

Vec2 ShipIn(const Situation& situation, Vec2 goal, float seconds) {
  return MoveTowards(situation.ship, goal, kHandSpeed * seconds);
}

/// How near to the origin a straight move comes.
float NearestPass(Vec2 from, Vec2 to) {
  const Vec2 move = to - from;
  const float length_squared = glm::dot(move, move);
  return glm::length(length_squared > 0 ? from + move * Clamp01(-glm::dot(from, move) / length_squared) : from);
}

/// One threat during one step.
struct Sweep {
  Shape from, to;
  float berth;
  float crash_cost;
  /// A ship outside this is clear of it.
  Rect reach;

  /// The least distance to a point that moves meanwhile; negative inside a round threat.
  float GapTo(Vec2 ship_from, Vec2 ship_to) const {
    if (to.count == 1) return NearestPass(ship_from - from.points[0], ship_to - to.points[0]) - to.radius;
    const Vec2 before = ship_from - from.ClosestPoint(ship_from), after = ship_to - to.ClosestPoint(ship_to);
    const bool crossed = glm::dot(before, after) < 0;
    return crossed ? 0 : std::min(glm::length(before), glm::length(after));
  }
};

/// An enemy that rushes by may stop, or come back the way it went, so its track is best left alone for a while.
std::optional<Shape> WakeOf(const Sighting& threat) {
  if (threat.kind != Kind::Enemy || glm::length(threat.velocity) < kRushSpeed) return {};
  const Vec2 size = threat.shape.Bounds().size();
  return Shape{2, std::min(size.x, size.y) / 2, {threat.CenterIn(-kWakeSeconds), threat.CenterIn(0)}};
}

using Forecast = std::array<std::vector<Sweep>, kSteps>;

/// The threats that the ship could meet in each step.
Forecast Foresee(const Situation& situation) {
  Forecast forecast;
  for (int step = 0; step < kSteps; ++step) {
    const float end = static_cast<float>(step + 1) * kStepSeconds;
    const Rect range = Rect::Around(situation.ship, Vec2(2 * kHandSpeed * end));
    const auto add = [&](const Shape& from, const Shape& to, float berth, float crash_cost) {
      const Rect a = from.Bounds(), b = to.Bounds();
      const float room = berth + situation.ship_radius;
      const Rect reach{glm::min(a.min, b.min) - room, glm::max(a.max, b.max) + room};
      if (reach.Overlaps(range)) forecast[step].push_back({from, to, berth, crash_cost, reach});
    };
    for (const Sighting& threat : situation.sightings) {
      if (threat.kind == Kind::Pickup) continue;
      add(threat.ShapeIn(end - kStepSeconds), threat.ShapeIn(end), Berth(threat), kCrashCost);
      if (glm::length(threat.swerve) > kNoticedSwerve) {
        add(threat.SwervedShapeIn(end - kStepSeconds), threat.SwervedShapeIn(end), Berth(threat), kCrashCost / 2);
      }
      if (const std::optional<Shape> wake = WakeOf(threat)) add(*wake, *wake, kWakeBerth, 0);
    }
  }
  return forecast;
}

float Danger(const Situation& situation, const Forecast& forecast, Vec2 goal) {
  float danger = 0, weight = 1;
  Vec2 from = situation.ship;
  for (int step = 0; step < kSteps; ++step, weight *= kDiscount) {
    const Vec2 to = ShipIn(situation, goal, static_cast<float>(step + 1) * kStepSeconds);
    const Rect path{glm::min(from, to), glm::max(from, to)};
    for (const Sweep& sweep : forecast[step]) {
      if (!sweep.reach.Overlaps(path)) continue;
      const float gap = sweep.GapTo(from, to) - situation.ship_radius;
      const float closeness = std::clamp(1 - gap / sweep.berth, 0.f, 1.5f);
      danger += weight * (kGrazeCost * closeness * closeness + (gap <= 0 ? sweep.crash_cost : 0));
    }
    from = to;
  }
  return danger;
}

/// Where to meet the nearest pickup that has come within reach.
std::optional<Vec2> CatchPoint(const Situation& situation) {
  std::optional<Vec2> best;
  for (const Sighting& pickup : situation.sightings) {
    if (pickup.kind != Kind::Pickup) continue;
    Vec2 meeting = pickup.CenterIn(glm::distance(situation.ship, pickup.CenterIn(0)) / kHandSpeed);
    const bool falling = pickup.velocity.y < -0.1f;
    if (meeting.y < situation.field.min.y - 0.3f || (falling && meeting.y > kNoticeY)) continue;
    if (falling) meeting.y = std::min(meeting.y, kReachY);
    if (!best || glm::distance(situation.ship, meeting) < glm::distance(situation.ship, *best)) best = meeting;
  }
  return best;
}

/// Below where the handiest enemy will be when a shot gets there.
Vec2 FiringPoint(const Situation& situation) {
  // Driven up behind a formation, it goes back down along a side: its own, unless more enemies stand by that one.
  if (situation.ship.y > kBehindY) {
    constexpr float kLane = 1;
    int left = 0, right = 0;
    for (const Sighting& enemy : situation.sightings) {
      const Vec2 at = enemy.CenterIn(0);
      if (enemy.kind != Kind::Enemy || at.y > situation.ship.y) continue;
      left += at.x < situation.field.min.x + kLane;
      right += at.x > situation.field.max.x - kLane;
    }
    const bool go_left = left == right ? situation.ship.x < 0 : left < right;
    return {go_left ? situation.field.min.x : situation.field.max.x, kHomeY};
  }
  Vec2 best{0, kHomeY};
  float least_effort = std::numeric_limits<float>::max();
  for (const Sighting& enemy : situation.sightings) {
    const float height = enemy.CenterIn(0).y - situation.ship.y;
    if (enemy.kind != Kind::Enemy || height < 0.8f) continue;
    const float x = enemy.CenterIn(height / kShotSpeed).x;
    const float beyond_reach = std::abs(x - std::clamp(x, situation.field.min.x, situation.field.max.x));
    const float effort =
        std::abs(x - situation.ship.x) + 3 * beyond_reach + 0.15f * height + 0.25f * std::abs(enemy.velocity.x);
    if (effort < least_effort) least_effort = effort, best.x = x;
  }
  return best;
}

/// 0 in the open, 1 at a side or the bottom of the field, where there is one way out less.
float Cornered(const Rect& field, Vec2 point) {
  constexpr float kRoom = 0.5f;
  const float side = std::min(point.x - field.min.x, field.max.x - point.x);
  return 0.2f * Clamp01(1 - side / kRoom) + 0.8f * Clamp01(1 - (point.y - field.min.y) / kRoom);
}

}  // namespace

Vec2 SafeGoal(const Situation& situation) {
  const Forecast forecast = Foresee(situation);
  const std::optional<Vec2> pickup = CatchPoint(situation);
  const Vec2 wish = pickup.value_or(FiringPoint(situation));
  const Vec2 keenness = pickup ? Vec2(2) : Vec2(1, 0.6f);

  Vec2 best = situation.ship;
  float least_cost = std::numeric_limits<float>::max();
  const auto consider = [&](Vec2 goal) {
    goal = glm::clamp(goal, situation.field.min, situation.field.max);
    float cost = glm::dot(glm::abs(goal - wish), keenness) + kCornerCost * Cornered(situation.field, goal) +
                 kChangeOfMindCost * glm::distance(goal, situation.goal);
    if (cost < least_cost) cost += Danger(situation, forecast, goal);
    if (cost < least_cost) least_cost = cost, best = goal;
  };

  for (const Vec2& goal : {wish, Vec2(wish.x, situation.ship.y), situation.goal, situation.ship}) consider(goal);
  for (const float hop : kHops) {
    for (int i = 0; i < kDirections; ++i) consider(situation.ship + hop * Direction(360.f * i / kDirections));
  }
  return best;
}

Vec2 RecklessGoal(const Situation& situation) {
  Vec2 best = situation.ship;
  float nearest = std::numeric_limits<float>::max();
  for (const Sighting& threat : situation.sightings) {
    if (threat.kind == Kind::Pickup) continue;
    const float distance = glm::distance(situation.ship, threat.CenterIn(0));
    const Vec2 meeting = threat.CenterIn(distance / (kHandSpeed + glm::length(threat.velocity)));
    if (distance < nearest && situation.field.Contains(meeting)) nearest = distance, best = meeting;
  }
  return best;
}

}  // namespace voidlark::playtest
