/*
 * Keeps up to two drones beside the ship and fires those that work on a reload clock. Enabling a
 * drone makes room by disabling the oldest, then lists the new one, claims a free side for it and,
 * if its life is limited, starts its countdown. Finish takes it off the list and frees its side.
 * The list and the two side slots are shared by all drones, so they have to change together.
 */
#include "ship/drones/drone.h"

#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/projectiles/player_projectile.h"
#include "ship/ship_data.h"

namespace voidlark {

namespace {

constexpr Vec3 kLeftPlace{-1, -0.25f, 0};
constexpr Vec3 kRightPlace{1, -0.25f, 0};

}  // namespace

void Drone::Describe(Type<Drone>& type) {
  type.Extends<Companion>();
  type.Field("useLifeTime", &Drone::useLifeTime);
  type.Field("followSpeed", &Drone::followSpeed);
  type.Field("powerFireRateDecrease", &Drone::powerFireRateDecrease);
}

bool Drone::IsEnabled() const {
  return std::ranges::any_of(ActiveDrones, [this](const Ref<Drone>& drone) { return drone.get() == this; });
}

// With a record of 0.5 seconds and a decrease of 0.05, step 3 gives 0.35.
float Drone::FireRateAt(int step) const { return Data().bullet_Fire_Rate - powerFireRateDecrease * step; }

float Drone::DamageAt(int step, float increase) const { return Data().sumDamage + increase * step; }

void Drone::Awake() {
  ApplyLevel();
  Companion::Awake();
}

void Drone::Enable() {
  if (!IsValidGameState()) {
    Log::Error("Destroying drone because game state is invalid!");
    return Destroy(object());
  }
  if (IsEnabled()) {
    Log::Error("Can't enable drone: drone already active");
    return DestroyImmediate(object());
  }
  // This must come before SetPosition: while both sides are still taken, the newcomer would be
  // placed on the ship itself.
  if (std::ssize(ActiveDrones) >= maxActiveDrones) ActiveDrones.front()->Disable();

  ActiveDrones.emplace_back(this);
  SetPosition();
  AfterEnabled();
  if (!useLifeTime) return;
  LifeTimeLeft = gameSkills::Instance->actualDroneLife;
  StartRoutine(TimedDisable());
}

void Drone::SetPosition() {
  if (!droneLeft) {
    droneLeft = this;
    Offset = kLeftPlace;
  } else if (!droneRight) {
    droneRight = this;
    Offset = kRightPlace;
  } else {
    Log::Info("No free drone positions!");
    Offset = {};
  }
  object().SetPosition(Player::instance->object().position() + Offset);
}

void Drone::Finish() {
  // Entries whose drone no longer exists go too, or they would count toward the limit in Enable.
  std::erase_if(ActiveDrones, [this](const Ref<Drone>& drone) { return !drone || drone.get() == this; });
  if (droneLeft.get() == this) droneLeft = nullptr;
  if (droneRight.get() == this) droneRight = nullptr;
}

void Drone::Follow(Vec3 ship) {
  // Each frame closes a share of the remaining gap, so the drone eases in: at speed 10 and 60
  // frames a second, a sixth of it.
  object().SetPosition(Lerp(object().position(), ship + Offset, followSpeed * Time::delta()));
}

void ReloadingDrone::Describe(Type<ReloadingDrone>& type) {
  type.Extends<Drone>();
  type.Field("bulletSound", &ReloadingDrone::bulletSound);
}

void ReloadingDrone::AfterUpdate() {
  if (!reload_.Tick()) return;
  ShowEffect(bulletSound, object().position());
  Shoot();
}

}  // namespace voidlark
