/*
 * Moves an enemy out of its place for a special attack and brings it back. Each TryStart method
 * builds a routine and hands it to TryStartMove, which runs one at a time through RunMove, after a
 * warning flash if one is asked for. Chase and circle follow a sampled curve kept in spline, while
 * launch and jump leave the view and come back in from above. The moves share ReturnHome, which
 * works in local coordinates.
 */
#include "enemies/move_enemy.h"
#include "foundation/utilities.h"
#include "platform/animation/catmull_rom.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "ship/player.h"

namespace voidlark {
namespace {

constexpr int kChaseResolution = 6;
constexpr int kCircleResolution = 4;
// The sine and cosine of 45 degrees, rounded, which puts the slanting points of CircleRoutine on
// its circle.
constexpr float kDiagonal = 0.707f;
constexpr Vec3 kDown{0, -1, 0};

bool IsAtPosition(Vec3 reference, Vec3 target) { return glm::distance(reference, target) <= 0.02f; }

/// The length of the climb with which a curve begins.
float DistanceToFirstPeak(const std::vector<Vec2>& points) {
  // It stops at the first point that is not higher: heights 0, 1, 2, 1.5 add up two segments. A
  // curve that starts level or downward gives 0.
  float distance = 0;
  for (size_t i = 1; i < points.size() && points[i].y > points[i - 1].y; ++i)
    distance += glm::distance(points[i - 1], points[i]);
  return distance;
}

/// Outside this an enemy is out of sight.
Rect ExtendedView() {
  const Rect view = Utilities::GetCameraOrthographicBounds(*Camera::Main());
  return Rect::Around(view.center(), view.size() + Vec2(2, 1));
}

// Needs a Player::instance. The routines read it only before their first wait, so they aim at
// where the ship was then and do not follow it.
Vec2 ShipPosition() { return Player::instance->object().position(); }

}  // namespace

bool MoveEnemy::IsFreeForMoveRoutine() const { return !moveRoutine && !beginMove && Player::instance; }

void MoveEnemy::TryStartChase(float startSpeed, float peakSpeed, float returnSpeed, float acceleration,
                              float peakHeight, bool decelerateToPeak, MoveWarning warning) {
  TryStartMove(ChaseRoutine(startSpeed, peakSpeed, returnSpeed, acceleration, peakHeight, decelerateToPeak), warning);
}

void MoveEnemy::TryStartCircle(float moveSpeed, float radius, MoveWarning warning) {
  TryStartMove(CircleRoutine(moveSpeed, radius), warning);
}

void MoveEnemy::TryStartLaunch(float moveSpeed, float stopTime, float returnDelay, MoveWarning warning) {
  TryStartMove(LaunchRoutine(moveSpeed, stopTime, returnDelay), warning);
}

void MoveEnemy::TryStartJump(float startSpeed, float returnSpeed, float acceleration, float returnDelay,
                             MoveWarning warning) {
  TryStartMove(JumpRoutine(startSpeed, returnSpeed, acceleration, returnDelay), warning);
}

void MoveEnemy::TryStartMove(Routine move, MoveWarning warning) {
  // A refused move is dropped, not queued.
  if (IsFreeForMoveRoutine() && object().active_in_hierarchy())
    moveRoutine = StartRoutine(RunMove(std::move(move), warning));
}

Routine MoveEnemy::RunMove(Routine move, MoveWarning warning) {
  if (warning.flashBeforeStart) {
    TryStartFlash(warning.flashInterval, warning.flashRate);
    while (IsFlashing()) co_await NextFrame();
  }
  // The ship may have gone during the flash, and the moves read its position.
  if (Player::instance) co_await std::move(move);
  // Until this is cleared, IsFreeForMoveRoutine refuses the next move.
  moveRoutine = {};
  spline.clear();
}

Routine MoveEnemy::ChaseRoutine(float startSpeed, float peakSpeed, float returnSpeed, float acceleration,
                                float peakHeight, bool decelerateToPeak) {
  const Vec3 home = LocalPosition();
  const Vec2 here = Position(), ship = ShipPosition();
  // From (0, 4) to a ship at (2, -4) with peakHeight 1, the middle point is (1, 5), so the enemy
  // climbs before it dives.
  spline = SampleCatmullRom(std::array{here, Vec2((here.x + ship.x) / 2, here.y + peakHeight), ship}, kChaseResolution);
  const float peakDistance = DistanceToFirstPeak(spline);
  float travelled = 0, moveSpeed = startSpeed;
  co_await NextFrame();

  for (size_t i = 0; i < spline.size();) {
    const Vec3 before = Position();
    // At most one point is passed per frame, since a step ends at the point it reaches.
    if (StepToward(spline[i], moveSpeed)) ++i;
    travelled += glm::distance(before, Position());
    // A peakDistance of 0 takes this branch at once, so the division below never meets it.
    if (travelled >= peakDistance) {
      moveSpeed += acceleration * Time::delta();
    } else if (decelerateToPeak) {
      // From 4 to 1 over a climb of 2, the speed is 2.5 after 1 unit. Past the peak, acceleration
      // builds on the last value.
      moveSpeed = Lerp(startSpeed, peakSpeed, travelled / peakDistance);
    }
    co_await NextFrame();
  }
  co_await ReturnHome(home, returnSpeed);
}

Routine MoveEnemy::CircleRoutine(float moveSpeed, float radius) {
  const Vec3 home = LocalPosition();
  // The center lies one radius above the ship, so the lowest point of the arc is the ship itself.
  // With the ship at (-2, -3) and radius 1, the arc runs from (-1, -2) through (-2, -3) to (-3,
  // -2).
  const Vec2 center = ShipPosition() + Vec2(0, radius);
  // It sweeps in from the side where there is more room.
  const Vec2 reach(center.x < 0 ? radius : -radius, radius);
  const auto on_arc = [&](float x, float y) { return center + reach * Vec2(x, y); };
  spline = SampleCatmullRom(std::array{Vec2(Position()), on_arc(1, 0), on_arc(kDiagonal, -kDiagonal), on_arc(0, -1),
                                       on_arc(-kDiagonal, -kDiagonal), on_arc(-1, 0)},
                            kCircleResolution);
  co_await NextFrame();

  for (size_t i = 0; i < spline.size();) {
    if (StepToward(spline[i], moveSpeed)) ++i;
    co_await NextFrame();
  }
  co_await ReturnHome(home, moveSpeed);
}

Routine MoveEnemy::LaunchRoutine(float moveSpeed, float stopTime, float returnDelay) {
  spline.clear();
  const Rect view = ExtendedView();
  const Vec3 home = LocalPosition();
  const Vec3 target(ShipPosition(), Position().z);
  // Taken before the flight, because at the target the difference would be zero and give no course
  // for flying on.
  Vec3 direction = Normalized(target - Position());
  if (direction == Vec3(0)) direction = kDown;  // Or it would never leave the view.
  co_await NextFrame();

  while (!IsAtPosition(Position(), target)) {
    SetPosition(MoveTowards(Position(), target, moveSpeed * Time::delta()));
    co_await NextFrame();
  }
  if (stopTime > 0) co_await Seconds(stopTime);
  while (view.Contains(Position())) {
    SetPosition(Position() + direction * moveSpeed * Time::delta());
    co_await NextFrame();
  }
  co_await ReEnter(home, returnDelay, moveSpeed);
}

Routine MoveEnemy::JumpRoutine(float moveSpeed, float returnSpeed, float acceleration, float returnDelay) {
  spline.clear();
  const Rect view = ExtendedView();
  const Vec3 home = LocalPosition();
  co_await NextFrame();

  while (view.Contains(Position())) {
    SetPosition(Position() + kDown * moveSpeed * Time::delta());
    // Speed grows while it falls: from 2 with acceleration 4, it is 4 after half a second.
    moveSpeed += acceleration * Time::delta();
    co_await NextFrame();
  }
  co_await ReEnter(home, returnDelay, returnSpeed);
}

bool MoveEnemy::StepToward(Vec2 point, float moveSpeed) {
  const Vec3 target(point, 0);
  SetPosition(MoveTowards(Position(), target, moveSpeed * Time::delta()));
  return IsAtPosition(Position(), target);
}

Routine MoveEnemy::ReEnter(Vec3 home, float returnDelay, float returnSpeed) {
  if (returnDelay > 0) co_await Seconds(returnDelay);
  // Above its own column, half the extended height up: a view 10 high gives (10 + 1) / 2 = 5.5.
  SetLocalPosition({home.x, ExtendedView().size().y / 2, home.z});
  co_await NextFrame();
  co_await ReturnHome(home, returnSpeed);
}

Routine MoveEnemy::ReturnHome(Vec3 home, float returnSpeed) {
  while (!IsAtPosition(LocalPosition(), home)) {
    SetLocalPosition(MoveTowards(LocalPosition(), home, returnSpeed * Time::delta()));
    co_await NextFrame();
  }
  // Removes the last 0.02 of tolerance, so that repeated moves do not shift its place.
  SetLocalPosition(home);
}

void MoveEnemy::TryStartFlash(float interval, float rate) {
  if (!object().active_in_hierarchy()) return;
  EndFlash();
  // FlashRoutine counts down by rate, so a rate of 0 would never end it.
  flashRoutine = StartRoutine(FlashRoutine(interval, std::max(rate, Time::kFrameSeconds)));
}

Routine MoveEnemy::FlashRoutine(float interval, float rate) {
  flashing_ = object().GetComponentsInChildren<Renderer>();
  co_await NextFrame();
  bool visible = false;
  // Starts by hiding: interval 1 and rate 0.25 give hide, show, hide, show. After an odd number of
  // switches, EndFlash makes the enemy visible again.
  for (float timeLeft = interval; timeLeft > 0; timeLeft -= rate) {
    ChangeRendererState(std::exchange(visible, !visible));
    co_await Seconds(rate);
  }
  EndFlash();
}

void MoveEnemy::ChangeRendererState(bool visible) {
  for (const Ref<Renderer> renderer : flashing_) {
    if (renderer) renderer->SetEnabled(visible);
  }
}

void MoveEnemy::EndFlash() {
  flashRoutine.Stop();
  // Must come before the list is cleared, or hidden renderers would stay hidden.
  ChangeRendererState(true);
  flashing_.clear();
}

}  // namespace voidlark
