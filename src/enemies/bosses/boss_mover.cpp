#include "enemies/bosses/boss_mover.h"

#include "enemies/bosses/boss_shot.h"
#include "enemies/move_enemy.h"
#include "foundation/effects/show_effect.h"
#include "platform/core/random.h"
#include "platform/patterns/pattern_shot.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"

namespace voidlark {
namespace {

/// From a teleport's effect to the vanishing, and to the reappearance.
constexpr float kFadeOutSeconds = 0.2f, kFadeInSeconds = 0.25f;
/// A ram stops this share of the way short of where the ship was.
constexpr float kRamShortfall = 1.f / 6;
/// Nearer to the ship than this, a boss does not turn.
constexpr float kLeastFacingDistance = 1;
constexpr float kRightingDegreesASecond = 90;

/// The rotation that points a boss's underside from one place at another.
float Facing(Vec3 from, Vec3 to) { return AngleOf(to - from) + 90; }

}  // namespace

void BossMover::Describe(Type<BossMover>& type) {
  type.Field("ramWarning", &BossMover::ramWarning);
  type.Field("laser", &BossMover::laser);
  type.Field("laserMuzzle", &BossMover::laserMuzzle);
  type.Field("laserWarmUp", &BossMover::laserWarmUp);
  type.Field("onAttack", &BossMover::onAttack);
}

std::vector<BossMove>& BossMover::groups() const { return boss_->bossExtension.moveList.BossData; }

bool BossMover::held() const { return !MoveEnemy::isEnemyActive || boss_->standby || boss_->isFrozen; }

void BossMover::StartBossMoving() {
  boss_ = GetComponent<MoveEnemy>();
  CountAllBodyParts();
  if (boss_->bossExtension.MovePatternOrder == WaveOrderType::Random) OrderRandomizator();
  StartRoutine(Run());
}

void BossMover::OrderRandomizator() {
  std::vector<BossMove> drawn;
  std::copy_if(groups().begin() + 1, groups().end(), std::back_inserter(drawn),
               [](const BossMove& group) { return !group.waypoints.empty(); });
  Random::Shuffle(drawn);
  std::ranges::copy(drawn, groups().begin() + 1);
}

Routine BossMover::Run() {
  const BossMove entry = groups().at(0);
  co_await Pause(entry.waypointStartDelay);
  if (entry.waypoints.size() > 1) co_await Travel(entry.waypoints[1]->position(), entry.moveSpeed);
  co_await Pause(entry.waypointStop);

  const auto exists = [this](size_t group) { return group < groups().size() && !groups()[group].waypoints.empty(); };
  while (exists(1)) {
    for (waypointGroupNum = 1; exists(waypointGroupNum); ++waypointGroupNum)
      co_await MoveTypeSelector(groups()[waypointGroupNum]);
    Log::Info("A BOSS LISTA VEGE...UGRAS AZ ELEJERE");
    waypointGroupNum = 1;
    co_await NextFrame();
  }
}

Routine BossMover::MoveTypeSelector(BossMove group) {
  Log::Info("MoveType {} {}", EnumName(group.moveType), group.stateName);
  if (group.moveType != MoveType::FakeAttack) co_await Pause(group.waypointStartDelay);
  switch (group.moveType) {
    case MoveType::RandomMove: Random::Shuffle(group.waypoints); [[fallthrough]];
    case MoveType::Normal: co_await Walk(group, group.moveSpeed); break;
    case MoveType::Fast: co_await Walk(group, group.fastMoveMultiplier * boss_->speed); break;
    case MoveType::Teleport: co_await TeleportMove(group); break;
    case MoveType::LaserAttack: co_await SweepLaser(group); break;
    case MoveType::FakeAttack: co_await FakeAttack(group.fakeAttackMove); break;
  }
}

Routine BossMover::Walk(BossMove group, float speed) {
  const int last_pass = group.loop ? group.loopLimit : 0;
  for (int pass = 0; pass <= last_pass; ++pass) {
    for (size_t i = 0; i < group.waypoints.size(); ++i) {
      co_await Travel(group.waypoints[i]->position(), speed);
      // The next group's start delay stands in for the last stop.
      if (pass == last_pass && i + 1 == group.waypoints.size()) break;
      co_await Pause(group.waypointStop + (group.loop && pass == last_pass ? group.loopDelay : 0));
    }
  }
}

Routine BossMover::TeleportMove(BossMove group) {
  NBTeleport& jump = group.teleportMove;
  jump.FillInEffects();
  if (jump.randomTeleport) Random::Shuffle(group.waypoints);

  for (int pass = 0; pass <= jump.teleportLimit; ++pass) {
    for (const Ref<SceneObject> waypoint : group.waypoints) {
      co_await Pause(jump.teleportStayTime - kFadeOutSeconds);
      isTeleporting = true;
      boss_->hitSystem = false;
      ShowEffect(jump.teleportVFXOut, boss_->Position());
      co_await Pause(kFadeOutSeconds);
      HideShip();
      co_await Pause(jump.teleportTravelTime);
      boss_->hitSystem = true;
      boss_->SetPosition(waypoint->position());
      ShowEffect(jump.teleportVFXIn, boss_->Position());
      co_await Pause(kFadeInSeconds);
      ShowShip();
      isTeleporting = false;
      co_await Pause(jump.teleportStayTime);
    }
  }
}

Routine BossMover::SweepLaser(BossMove group) {
  co_await Travel(group.waypoints[0]->position(), boss_->speed);
  attacking_ = true;
  onAttack();
  Ref<SceneObject> beam;
  if (laser) beam = Instantiate(laser, {.parent = laserMuzzle ? laserMuzzle : object()});
  co_await Pause(laserWarmUp);
  co_await Walk(group, group.moveSpeed);
  Destroy(beam);
  attacking_ = false;
}

Routine BossMover::FakeAttack(NBFakeAttack ram) {
  // The ship may only be down for a moment, so this ram is left out rather than waited for.
  const Ref<SceneObject> ship = Find("Player");
  if (!ship) {
    Log::Info("<Color=red> ERROR : Nincs Player</color>");
    co_await Pause(ram.startAttackDelay);
    co_return;
  }
  const Vec3 start = boss_->Position(), target(Vec2(ship->position()), start.z);
  attacking_ = true;
  onAttack();
  object().SetRotation(Facing(start, target));
  SetActiveIfPresent(ramWarning, true);
  co_await Pause(ram.startAttackDelay);
  co_await Travel(Lerp(target, start, kRamShortfall), ram.ramSpeed);
  SetActiveIfPresent(ramWarning, false);
  co_await Pause(ram.stayDelay);
  co_await Travel(start, ram.ramSpeed / 2);
  attacking_ = false;
}

Routine BossMover::Travel(Vec3 target, float speed) {
  // Its own place, not the object's: under a moving parent it might never be exactly there.
  for (Vec3 place = boss_->Position(); place != target;) {
    co_await NextFrame();
    if (!held()) boss_->SetPosition(place = MoveTowards(place, target, speed * Time::delta()));
  }
}

Routine BossMover::Pause(float seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    if (!held()) seconds -= Time::delta();
  }
}

void BossMover::Update() {
  if (!boss_) return;
  HoldFire(attacking_ || isTeleporting || !MoveEnemy::isEnemyActive);
  if (!held()) Face();
}

void BossMover::Face() {
  const BossMove& group = groups()[waypointGroupNum];
  if (group.moveType == MoveType::FakeAttack) return;
  const float rotation = object().rotation();
  if (group.facetype == FaceType::Off)
    return object().SetRotation(MoveTowardsAngle(rotation, 0, kRightingDegreesASecond * Time::delta()));

  const Ref<SceneObject> ship = Find("Player");
  if (!ship || glm::distance(ship->position(), boss_->Position()) <= kLeastFacingDistance) return;
  const float share = group.facetype == FaceType::Aim ? 1 : group.rotSpeed / 50;
  object().SetRotation(LerpAngle(rotation, Facing(boss_->Position(), ship->position()), share));
}

void BossMover::CountAllBodyParts() {
  for (const Ref<Renderer> part : object().GetComponentsInChildren<Renderer>()) {
    if (part->object().layer().name() == "vfx") {
      effects_.emplace_back(part->object());
    } else if (const Ref<Sprite> sprite = part.As<Sprite>()) {
      sprites_.push_back(sprite);
    }
  }
}

void BossMover::SetShown(bool shown) {
  for (const Ref<Sprite> sprite : sprites_) {
    if (sprite) sprite->SetEnabled(shown);
  }
  for (const Ref<SceneObject> effect : effects_) SetActiveIfPresent(effect, shown);
  for (const Ref<Collider> collider : object().GetComponents<Collider>()) collider->SetEnabled(shown);
}

void BossMover::HoldFire(bool hold) {
  if (std::exchange(holding_fire_, hold) == hold) return;
  for (const auto shot : object().GetComponentsInChildren<PatternShot>(Include::Inactive)) shot->holdFire = hold;
  for (const auto gun : object().GetComponentsInChildren<BossShot>(Include::Inactive)) gun->holdFire = hold;
}

}  // namespace voidlark
