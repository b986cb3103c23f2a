/*
 * Runs three attacks: the dive out of a formation, the lone hunter's dash and the kamikaze's ram.
 * The dive moves the enemy itself, phase by phase. Dash and ram instead rewrite the start of the
 * waypoint list and let the path code do the flying. Their timers just raise a flag, which Update
 * turns into the attack on its next pass.
 */
#include "enemies/move_enemy.h"
#include "foundation/game_state.h"
#include "play/game_manager_behavior.h"

namespace voidlark {
namespace {

constexpr float kDiveGravity = 19.8f;
/// How near the middle the formation must be for a diver to leave it, and to rejoin it.
constexpr float kLeaveWithin = 0.2f;
constexpr float kRejoinWithin = 0.01f;
/// Degrees a second.
constexpr float kHunterTurnRate = 360;
constexpr float kRamBottom = -8;
constexpr float kBlinkSeconds = 1;
constexpr int kFramesPerBlink = 5;

/// The rotation that turns an enemy's underside along a direction.
float FacingAngle(Vec2 direction) { return AngleOf(direction) + 90; }

}  // namespace

void MoveEnemy::moveparabol(Vec3 start, Vec3 end, float t) {
  if (isFrozen) return;
  PlayerY = end.y;
  vx = (end.x - start.x) / t;
  // Solves end.y = start.y + vy * t - g / 2 * t * t for vy. Falling 10 units in t = 2 gives (-10 +
  // 39.6) / 2 = 14.8, so the dive first rises. `t` must not be zero.
  vy = (end.y - start.y + kDiveGravity / 2 * t * t) / t;
}

void MoveEnemy::StepFormationDive() {
  const auto house_within = [&](float x) { return ChickenHouse && std::abs(ChickenHouse->position().x) < x; };
  const float dt = Time::delta();

  if (checkInHunt && house_within(kLeaveWithin)) {
    object().SetParent(ChickenStartHunt);
    beginHunt = true;
    checkInHunt = false;
  }

  if (beginHunt && Position().y > PlayerY) {
    Translate({vx * dt, HeSovy * dt * (vy - kDiveGravity * elapse_time), 0});
    SetPosition({Vec2(Position()), -1});
    // The dive's clock runs at its own rate: at the default factor of 1.5, one second counts as
    // 1.5.
    elapse_time += dt * HeSoelapse_time;
  } else if (beginHunt) {
    checkOutHunt = true;
    beginHunt = false;
  }

  if (!checkOutHunt || waypoints.empty() || !waypoints.back()) return;
  const Vec3 place(Vec2(waypoints.back()->position()), 1);
  savedWayPoint = Vec3(Vec2(waypoints.back()->local_position()), 1);
  const Vec3 reached = MoveTowards(Position(), place, speed * dt);
  SetPosition(reached);
  if (GameStateIs(GameState::PvP)) Log::Info("### Enemy Hunt Speed: {}", speed);
  // Having reached its place, it keeps following it until the formation is centred, then becomes
  // its child again.
  if (reached == place && house_within(kRejoinWithin)) {
    object().SetParent(ChickenHouse);
    checkOutHunt = false;
  }
}

void MoveEnemy::FaceShip() {
  // Counts how many turn rates apply. It is read before the flag is cleared, so the first frame at
  // rest turns at 720 degrees a second and later ones at 360. On later flights it is 0 and the
  // heading holds.
  const int turns = HuntAloneRotateatStart + !beginMove;
  if (!beginMove) HuntAloneRotateatStart = false;
  if (!player) return;
  const Vec2 to_ship = player->position() - Position();
  if (to_ship == Vec2(0)) return;
  object().SetRotation(
      MoveTowardsAngle(object().rotation(), FacingAngle(to_ship), turns * kHunterTurnRate * Time::delta()));
}

void MoveEnemy::WarnOfDash() { TryStartFlash(kDashWarningSeconds, 0.1f); }

void MoveEnemy::delayedHunt() {
  wait = false;
  beginHuntAlone = true;
}

void MoveEnemy::StartDash() {
  AimPathAt(player->position());
  object().SetRotation(FacingAngle(player->position() - Position()));
  firstHunt = true;
  beginHuntAlone = false;
  Log::Info("beginMove = true  beginHuntAlone = false  firstHunt = true ");
  GenerateSpline();
}

void MoveEnemy::AimPathAt(Vec3 target) {
  if (!Dot) Dot = SceneObject::Create("Dot-" + object().name());
  Dot->SetPosition(target);
  // Later waypoints stay in the list. The spline is not rebuilt here: a dash does that itself, and
  // a ram steers by the waypoint.
  if (waypoints.size() < 2) waypoints.resize(2);
  waypoints[0] = object();
  waypoints[1] = Dot;
  currentWaypoint = 0;
  beginMove = true;
}

void MoveEnemy::StepKamikazeClock() {
  if (!OnWaveClock() || (firstKamikaze && (beginKamikaze || wait))) return;
  const float now = Time::unscaled_now();
  if (now >= timerEvent - kBlinkSeconds) kamikazeRender = true;
  if (now < timerEvent) return;
  firstKamikaze = false;
  delayedKamikaze();
}

void MoveEnemy::ScheduleKamikaze(float delay) {
  Invoke(&MoveEnemy::renderKamikaze, delay - kBlinkSeconds);
  Invoke(&MoveEnemy::delayedKamikaze, delay);
}

void MoveEnemy::delayedKamikaze() {
  kamikazeRender = wait = false;
  beginKamikaze = true;
  SetActiveIfPresent(myShield, true);
  SetActiveIfPresent(mySprite, true);
  // Counted from the wave's start, so late frames do not add up: start 100, first ram at 4 and
  // repeat 6 give 110, then 116.
  timerEvent = GameManagerBehavior::waweStartTime + kamikazeStartTime + kamikazeRepeatTimer * kamikazeCnt++;
}

void MoveEnemy::StartKamikaze() {
  const Vec3 here = Position(), ship = player->position();
  if (!firstKamikaze) firstKamikazePos = here.x;
  // Aims well past the ship: from (0, 6) at a ship at (1, -3) the target is (3, -21).
  AimPathAt(kamikazePlayer ? ship + 2.f * (ship - here) : Vec3(firstKamikazePos, kRamBottom, here.z));
  firstKamikaze = true;
  beginKamikaze = false;
}

void MoveEnemy::Blink() {
  if (Time::frame() % kFramesPerBlink != 0) return;
  for (const Ref<SceneObject> part : {myShield, mySprite}) {
    if (part) part->SetActive(!part->active_self());
  }
}

}  // namespace voidlark
