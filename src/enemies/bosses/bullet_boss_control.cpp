/*
 * Runs a boss's shot groups in turn. `Shot` switches a group on, and the first of its guns to
 * finish a cycle sets `spawnedAll`; `Update` then switches the group off and starts the pause,
 * after which `NextLevel` moves to the next group, wrapping at the end. A boss uses either the
 * plain `Level` list or `LevelGroup`, which adds start points, animations and a finisher.
 */
#include "enemies/bosses/bullet_boss_control.h"

#include "enemies/bosses/boss_shot.h"
#include "enemies/bosses/boss_skills.h"
#include "foundation/audio/music.h"
#include "foundation/game_state.h"
#include "platform/animation/animator.h"
#include "play/level_manager.h"

namespace voidlark {
namespace {

// Moves the container before switching it on, so its guns start in place. Without a point it stays
// where it is.
void FireFrom(Ref<SceneObject> container, Ref<SceneObject> point) {
  if (container && point) container->SetPosition(point->position());
  SetActiveIfPresent(container, true);
}

}  // namespace

void LevelGroup::Describe(Type<LevelGroup>& type) {
  type.Field("ShotContainerPrefab", &LevelGroup::ShotContainerPrefab).Required();
  type.Field("ShotContainerPrefab_S", &LevelGroup::ShotContainerPrefab_S);
  type.Field("shotAnimation", &LevelGroup::shotAnimation);
  type.Field("startPos", &LevelGroup::startPos);
}

void BulletBossControl::Describe(Type<BulletBossControl>& type) {
  type.Field("isTestmode", &BulletBossControl::isTestmode);
  type.Field("isNewBossShot", &BulletBossControl::isNewBossShot);
  type.Field("Level", &BulletBossControl::Level);
  type.Field("LevelGroup", &BulletBossControl::LevelGroup);
  type.Field("isContainer", &BulletBossControl::isContainer);
  type.Field("bulletBossContainer", &BulletBossControl::bulletBossContainer);
  type.Field("shotDelay", &BulletBossControl::shotDelay);
  type.Field("instaKillMoveEnable", &BulletBossControl::instaKillMoveEnable);
  type.Field("HowManyLoopBeforeShoting", &BulletBossControl::HowManyLoopBeforeShoting);
  type.Field("instaKillMove", &BulletBossControl::instaKillMove);
  type.Field("LeftShotPoint", &BulletBossControl::LeftShotPoint);
  type.Field("CenterShotPoint", &BulletBossControl::CenterShotPoint);
  type.Field("RightShotPoint", &BulletBossControl::RightShotPoint);
  type.Field("shotAnimator", &BulletBossControl::shotAnimator);
}

// Checks both lists, whichever is in use, because a group ends only when a `BossShot` reports its
// cycle.
void BulletBossControl::OnLoaded() {
  std::vector<Ref<SceneObject>> groups = Level;
  for (const Group& group : LevelGroup) groups.push_back(group.ShotContainerPrefab);
  for (const Ref<SceneObject> group : groups) {
    if (!group->GetComponentInChildren<BossShot>(Include::Inactive))
      throw std::runtime_error(group->name() + " has no BossShot, and so would never end");
  }
}

void BulletBossControl::OnEnable() {
  // Has to come before `Shot`, as it replaces `Level` and the delay.
  if (isContainer && !bulletBossContainer.empty()) containerInit();
  instance = this;
  Music::PlayBattleLoop();
  if (GroupCount() > 0) Shot();
  // In the boss menu it switches itself off after showing the first group, so the sequence goes no
  // further.
  if (!isTestmode && GameStateIs(GameState::BossMenu)) SetEnabled(false);
}

void BulletBossControl::containerInit() {
  for (const Ref<BulletBossControl> container : bulletBossContainer) container->object().SetActive(false);
  const int last = static_cast<int>(bulletBossContainer.size()) - 1;
  // With three containers, an index of 4 takes the last one and a negative index the first.
  const BulletBossControl& chosen = *bulletBossContainer[std::clamp(LevelManager::AdventureDifficultyIndex(), 0, last)];
  Level = chosen.Level;
  // Starts from the container's own delay, so enabling again doesn't compound the factor.
  shotDelay = chosen.shotDelay * BossShotDelayFactor();
  Log::Info("### new Boss shot system delay: {}", shotDelay);
}

void BulletBossControl::Shot() {
  if (!isNewBossShot) return SetActiveIfPresent(Level[level_current], true);
  const Group& group = LevelGroup[level_current];
  const ShotPoint point = group.startPos;
  FireFrom(group.ShotContainerPrefab, point == ShotPoint::Center  ? CenterShotPoint
                                      : point == ShotPoint::Right ? RightShotPoint
                                                                  : LeftShotPoint);
  // The first container is already at the left point here, and the second one covers the right.
  if (point == ShotPoint::Left_Right) FireFrom(group.ShotContainerPrefab_S, RightShotPoint);
  AnimationNameToString();
}

void BulletBossControl::AnimationNameToString() {
  if (shotAnimator)
    shotAnimator->SetTrigger(LevelGroup[level_current].shotAnimation == ShotAnimation::shotAnim1 ? "shot1" : "shot2");
}

// `spawnedAll` stays true through the pause, so the running routine is what keeps the group from
// being ended twice.
void BulletBossControl::Update() {
  if (!spawnedAll || pause_.running() || GroupCount() == 0) return;
  EndGroup();
  pause_ = StartRoutine(Wait2TurnSpawn());
}

void BulletBossControl::EndGroup() {
  if (!isNewBossShot) return SetActiveIfPresent(Level[level_current], false);
  SetActiveIfPresent(LevelGroup[level_current].ShotContainerPrefab, false);
  SetActiveIfPresent(LevelGroup[level_current].ShotContainerPrefab_S, false);
  if (instaKillMoveEnable) {
    SetActiveIfPresent(instaKillMove.ShotContainerPrefab, false);
    instaKillMoveEnable = currentLoopNum != HowManyLoopBeforeShoting;
  }
  if (shotAnimator) shotAnimator->SetTrigger("animationExit");
}

// A container's delay of 2 with a factor of 1.5 is stored as 3 and waited as 4.5.
Routine BulletBossControl::Wait2TurnSpawn() {
  // `shotDelay` has the factor in it already: the skill counts twice for these bosses.
  co_await Seconds(shotDelay * BossShotDelayFactor());
  NextLevel();
}

// With three groups and `HowManyLoopBeforeShoting` at 1, reaching the last group raises
// `currentLoopNum` to 1, so the finisher fires together with that group. `EndGroup` then clears
// `instaKillMoveEnable`, and the groups go on without it.
void BulletBossControl::NextLevel() {
  spawnedAll = false;
  const bool finisher = isNewBossShot && instaKillMoveEnable;
  if (!finisher || currentLoopNum != HowManyLoopBeforeShoting) {
    level_current = (level_current + 1) % GroupCount();
    if (finisher && level_current == GroupCount() - 1) ++currentLoopNum;
    Shot();
  }
  // Tested again, since the step above may just have completed the count.
  if (!finisher || currentLoopNum != HowManyLoopBeforeShoting) return;
  if (CenterShotPoint) LevelGroup[level_current].ShotContainerPrefab->SetPosition(CenterShotPoint->position());
  AnimationNameToString();
  SetActiveIfPresent(instaKillMove.ShotContainerPrefab, true);
}

}  // namespace voidlark
