/*
 * Releases a spawner's enemies one by one and gives each its path, speed and health. OnLoaded
 * checks and completes the authored values, and OnEnable starts the wait for entry 0. MakeDue ends
 * a wait by setting the entry and the flag that Update polls; Update then spawns that enemy,
 * launches it and starts the next wait. After the final entry, a spawner marked lastSpawnChicken
 * reports to the level and the formation.
 */
#include "play/waves/spawn_chicken.h"

#include "enemies/formation/chicken_control.h"
#include "enemies/house/random_bullet_enemy.h"
#include "foundation/game_state.h"
#include "platform/scene/pool.h"
#include "play/level_manager.h"
#include "play/level_manager_endless.h"

namespace voidlark {
namespace {

struct Factors {
  float speed = 1, health = 1;
};

// Gives factors of 1 when there is no level manager, in multiplayer, and in endless mode without
// its own manager. Quick battle is tested first and so wins over the other modes.
Factors FactorsOfMode() {
  if (!LevelManager::instance) return {};
  if (InQuickBattle()) return {LevelManager::instance->surv_SpeedMultiply, LevelManager::instance->surv_HealtMultiply};
  if (GameStateIs(GameState::endlessModeScene)) {
    const Ref<LevelManager_Endless> endless = LevelManager_Endless::instance;
    return endless ? Factors{endless->surv_SpeedMultiply, endless->surv_HealtMultiply} : Factors{};
  }
  if (InMultiplayer()) return {};
  return {RandomBulletEnemy::actualEnemySpeedMultyply, RandomBulletEnemy::actualEnemyHealthMultyply};
}

}  // namespace

void Wave::Describe(Type<Wave>& type) {
  type.Field("enemyPrefab", &Wave::enemyPrefab);
  type.Field("numberWave", &Wave::numberWave);
}

void SpawnChicken::Describe(Type<SpawnChicken>& type) {
  type.Field("waves", &SpawnChicken::waves);
  type.Field("waypoints", &SpawnChicken::waypoints);
  type.Field("isBoss", &SpawnChicken::isBoss);
  type.Field("bossExtension", &SpawnChicken::bossExtension);
  type.Field("CopyWaypointsToBoss", &SpawnChicken::CopyWaypointsToBoss);
  type.Field("timeBeginWaves", &SpawnChicken::timeBeginWaves);
  type.Field("timeSpawn", &SpawnChicken::timeSpawn);
  type.Field("lastSpawnChicken", &SpawnChicken::lastSpawnChicken);
  type.Field("needHelperOffset", &SpawnChicken::needHelperOffset);
  type.Field("helperOffsetTime", &SpawnChicken::helperOffsetTime);
  type.Field("helperWave", &SpawnChicken::helperWave);
  type.Field("speedChicken", &SpawnChicken::speedChicken);
  type.Field("teleportChicken", &SpawnChicken::teleportChicken);
  type.Field("HeathChicken", &SpawnChicken::HeathChicken);
  type.Field("curveResolution", &SpawnChicken::curveResolution);
  type.Field("loop", &SpawnChicken::loop);
  type.Field("huntAlone", &SpawnChicken::huntAlone);
  type.Field("huntWaitTime", &SpawnChicken::huntWaitTime);
}

void SpawnChicken::OnLoaded() {
  if (waypoints.size() > kPaths) throw std::runtime_error("a spawner has at most seven paths");
  // Update looks up a path number for each enemy by the same index; surplus numbers do no harm.
  if (waves.numberWave.size() < waves.enemyPrefab.size()) throw std::runtime_error("each enemy needs a path number");
  // Zero stands for "same as speedChicken". Start multiplies both by the same factor, so they stay
  // equal.
  if (teleportChicken == 0) teleportChicken = speedChicken;

  std::vector<BossMove>& groups = bossExtension.moveList.BossData;
  // Launch reads group 0 for a boss, so the groups must exist even if none were authored.
  if (groups.size() < BossEntries::kGroups) groups.resize(BossEntries::kGroups);
  for (BossMove& group : groups) {
    if (group.moveType == MoveType::Teleport) group.teleportMove.FillInEffects();
  }
  if (!CopyWaypointsToBoss) return;
  for (size_t n = 0; n < waypoints.size(); ++n) {
    // An empty path leaves the waypoints authored for that group.
    if (!waypoints[n].empty()) groups[n].waypoints = waypoints[n];
  }
}

void SpawnChicken::OnEnable() {
  // Clears an entry left due from an earlier showing, which Update would otherwise release without
  // the opening wait.
  check_NextWave = false;
  if (!controller) controller = object().GetComponentInParent<ChickenControl>();
  const bool supported = needHelperOffset && gotHelper;
  if (supported) SetActiveIfPresent(helperWave, true);
  // With the default times, the first enemy comes after 0.5 seconds, or after 5.5 with support.
  StartRoutine(MakeDue(0, timeBeginWaves + (supported ? helperOffsetTime : 0)));
}

void SpawnChicken::Start() {
  const Ref<RandomBulletEnemy> house =
      RandomBulletEnemy::instance ? RandomBulletEnemy::instance : FindOfType<RandomBulletEnemy>();
  if (house) ChickenHouse = house->object();

  const Factors factors = FactorsOfMode();
  // These fields are scaled in place, so running this twice would apply the factors twice. Health
  // is cut to a whole number: 25 at 1.5 becomes 37.
  speedChicken *= factors.speed;
  teleportChicken *= factors.speed;
  HeathChicken = static_cast<int>(HeathChicken * factors.health);
}

Routine SpawnChicken::MakeDue(int entry, float delay) {
  co_await Seconds(delay);
  // Set before the flag, so that Update never sees the flag raised with the previous entry.
  i = entry;
  check_NextWave = true;
}

void SpawnChicken::Update() {
  if (!check_NextWave || i >= std::ssize(waves.enemyPrefab) || !waves.enemyPrefab[i]) return;
  // Lowered at once, so each due entry is released a single time; the next MakeDue raises it
  // again.
  check_NextWave = false;
  MoveEnemy& enemy = *Pool::Spawn(waves.enemyPrefab[i])->GetComponent<MoveEnemy>();
  Launch(enemy, waves.numberWave.at(i));

  if (i + 1 < std::ssize(waves.enemyPrefab)) {
    StartRoutine(MakeDue(i + 1, timeSpawn));
  } else if (lastSpawnChicken) {
    enemy.lastSpawnChicken = true;
    if (LevelManagerBase::BaseInstance && Find("LevelManager")) LevelManagerBase::BaseInstance->OnSpawnFinished();
    // Comes after Launch, when the last enemy already has its parent and path.
    if (controller) controller->MakeArrayWithChicken();
  }
}

void SpawnChicken::Launch(MoveEnemy& enemy, int path_number) {
  if (controller) enemy.OnDamage.Subscribe(controller.get(), &ChickenControl::OnEnemyHit);
  enemy.speed = speedChicken;
  enemy.wTeleportSpeed = teleportChicken;
  enemy.animationDelay = animationDelay;
  enemy.curveResolution = curveResolution;
  enemy.Heath = static_cast<float>(HeathChicken);
  // The spawner can switch these on but not off: an enemy that already has loop or huntAlone set
  // keeps it.
  enemy.loop |= loop;
  enemy.huntAlone |= huntAlone;
  enemy.huntWaitTime = huntWaitTime;
  enemy.object().SetParent(ChickenHouse);

  // Written even when false, so a pooled enemy that was a boss before does not remain one on path
  // 1.
  if (path_number == 1) enemy.isBoss = isBoss;
  if (path_number == 1 && isBoss) {
    const BossMove& entry = bossExtension.moveList.BossData.at(0);
    enemy.bossExtension = bossExtension;
    // The first group's speed replaces the speedChicken set above, and the boss is put on that
    // group's first waypoint before it starts moving.
    enemy.speed = entry.moveSpeed;
    if (!entry.waypoints.empty()) enemy.SetPosition(entry.waypoints[0]->position());
    enemy.StartBossMoving();
  } else if (path_number >= 1 && path_number <= std::ssize(waypoints)) {
    // Path 3 takes waypoints[2]. A number beyond the list leaves the enemy's waypoints untouched.
    enemy.waypoints = waypoints[path_number - 1];
  }
  // Last, because the waypoints and curveResolution have to be in place first.
  enemy.GenerateSpline();
}

}  // namespace voidlark
