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

/// The rotation that points a boss's underside from one place at another.
float Facing(Vec3 from, Vec3 to) { return AngleOf(to - from) + 90; }

/// The moves that walk their waypoints, stopping at each.
bool Walks(MoveType type) { return type != MoveType::Teleport && type != MoveType::FakeAttack; }

}  // namespace

void BossMover::Describe(Type<BossMover>& type) {
  type.Field("ramWarning", &BossMover::ramWarning);
  type.Field("laser", &BossMover::laser);
  type.Field("laserMuzzle", &BossMover::laserMuzzle);
  type.Field("laserWarmUp", &BossMover::laserWarmUp);
  type.Field("onAttack", &BossMover::onAttack);
}

std::vector<BossMove>& BossMover::groups() const { return boss_->bossExtension.moveList.BossData; }

bool BossMover::held() const { return (!MoveEnemy::isEnemyActive && !entering_) || boss_->standby || boss_->isFrozen; }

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
  entering_ = true;
  co_await Pause(entry.waypointStartDelay);
  if (entry.waypoints.size() > 1) co_await Travel(entry.waypoints[1]->position(), entry.moveSpeed);
  co_await Pause(entry.waypointStop);
  entering_ = false;

  const auto exists = [this](size_t group) { return group < groups().size() && !groups()[group].waypoints.empty(); };
  bool stopping = false;
  while (exists(1)) {
    for (waypointGroupNum = 1; exists(waypointGroupNum); ++waypointGroupNum) {
      const MoveType type = groups()[waypointGroupNum].moveType;
      co_await MoveTypeSelector(groups()[waypointGroupNum], stopping);
      stopping = Walks(type);
    }
    Log::Info("A BOSS LISTA VEGE...UGRAS AZ ELEJERE");
    waypointGroupNum = 1;
    co_await NextFrame();
  }
}

Routine BossMover::MoveTypeSelector(BossMove group, bool stopping) {
  Log::Info("MoveType {} {}", EnumName(group.moveType), group.stateName);
  if (group.moveType != MoveType::FakeAttack) {
    float delay = group.waypointStartDelay;
    // The stop begun at the last waypoint before is one of this group's own, and the walk sets off when either it or
    // the start delay is over. A teleport or a ram keeps to its own timing.
    const float stop = group.waypointStop + (group.loop && group.loopLimit == 0 ? group.loopDelay : 0);
    if (stopping && Walks(group.moveType)) delay = std::min(delay, stop);
    co_await Pause(delay);
  }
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
      walking_ = true;
      co_await Travel(group.waypoints[i]->position(), speed);
      walking_ = false;
      const bool closes_pass = i + 1 == group.waypoints.size();
      // The stop at the very last waypoint is taken with the next group's start.
      if (pass == last_pass && closes_pass) break;
      // Each stop of the last pass is longer by `loopDelay`, and so is the one before it begins.
      const bool last_pass_stop = pass + (closes_pass ? 1 : 0) == last_pass;
      co_await Pause(group.waypointStop + (group.loop && last_pass_stop ? group.loopDelay : 0));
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
      // It turns before it moves, so it comes back aimed from where it left.
      Aim();
      boss_->SetPosition(waypoint->position());
      ShowEffect(jump.teleportVFXIn, boss_->Position());
      co_await Pause(kFadeInSeconds);
      Follow();
      ShowShip();
      isTeleporting = false;
      co_await Pause(jump.teleportStayTime);
    }
  }
}

Routine BossMover::SweepLaser(BossMove group) {
  co_await Travel(group.waypoints[0]->position(), boss_->speed);
  onAttack();
  Ref<SceneObject> beam;
  if (laser) beam = Instantiate(laser, {.parent = laserMuzzle ? laserMuzzle : object()});
  co_await Pause(laserWarmUp);
  co_await Walk(group, group.moveSpeed);
  Destroy(beam);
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
  onAttack();
  object().SetRotation(Facing(start, target));
  SetActiveIfPresent(ramWarning, true);
  co_await Pause(ram.startAttackDelay);
  co_await Travel(Lerp(target, start, kRamShortfall), ram.ramSpeed);
  SetActiveIfPresent(ramWarning, false);
  co_await Pause(ram.stayDelay);
  co_await Travel(start, ram.ramSpeed / 2);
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
  HoldFire(!MoveEnemy::isEnemyActive);
  if (!MoveEnemy::isEnemyActive || held()) return;
  Follow();
  if (walking_) Aim();
}

void BossMover::Follow() {
  const BossMove& group = groups()[waypointGroupNum];
  if (group.moveType != MoveType::FakeAttack && group.facetype == FaceType::Follow) FaceShip(group.rotSpeed / 50);
}

void BossMover::Aim() {
  if (groups()[waypointGroupNum].facetype == FaceType::Aim) FaceShip(1);
}

void BossMover::FaceShip(float share) {
  const Ref<SceneObject> ship = Find("Player");
  if (!ship || glm::distance(ship->position(), boss_->Position()) <= kLeastFacingDistance) return;
  object().SetRotation(LerpAngle(object().rotation(), Facing(boss_->Position(), ship->position()), share));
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
