#pragma once

#include <string>
#include <vector>

#include "enemies/bosses/boss_extension.h"
#include "platform/scene/component.h"

namespace voidlark {

class GameManagerBehavior;
class Renderer;
enum class specOfferEvent;

/// The blink that announces a special move.
struct MoveWarning {
  bool flashBeforeStart = false;
  float flashInterval = 1;
  float flashRate = 0.2f;
};

/// Every enemy, meteor and boss: it flies the path that its spawner hands it, attacks, takes damage and dies.
/// Each group of members below has a source file of its own.
class MoveEnemy : public Component {
 public:
  static void Describe(Type<MoveEnemy>& type);

  // Life cycle (move_enemy.cpp)

  /// Every enabled enemy, in no order. Walk a copy if the walk can kill.
  static inline std::vector<Ref<MoveEnemy>> AllEnemies;
  /// While false, every enemy stands still.
  static inline bool isEnemyActive = true;
  /// Enemies started since a formation last arrived.
  static inline int spawnCount = 0;
  static Ref<MoveEnemy> GetClosestEnemy(Vec3 referencePoint);

  std::string enemyName;
  /// Moves by a boss programme, not along a path.
  bool isBoss = false;
  /// Dies as a boss does, and is unlocked in the boss menu by that.
  bool realyBoss = false;
  int unLockID = 0;
  specOfferEvent normalRewardType{}, hardRewardType{}, crazyRewardType{};
  int normalRewValue = 0, hardRewValue = 0, crazyRewValue = 0;
  /// While set, it does nothing.
  bool standby = false;
  /// Cleared while a boss is away in a teleport.
  bool hitSystem = true;
  bool logMovement = false;
  bool optimizeRenderers = false;
  bool isFrozen = false;
  /// For the boss's guns: seconds before the first shot, and between shots.
  float firstShootDelay = 4;
  float shotDelay = 2;

  Vec3 Position() const { return object().position(); }
  void SetPosition(Vec3 position);
  Vec3 LocalPosition() const { return object().local_position(); }
  void SetLocalPosition(Vec3 position);
  /// Along its own axes.
  void Translate(Vec3 offset);

  /// Holds it in place under a copy of the effect. Ignored while frozen.
  void Freeze(float freezeTime, Ref<SceneObject> effect);
  void ResetStandby() { standby = false; }
  void HitSystem(bool on) { hitSystem = on; }
  void disableAnims() { SetAnimsEnabled(false); }
  void enableAnims() { SetAnimsEnabled(true); }

  // Damage and contact (move_enemy_damage.cpp)

  /// Values of `ChickenValue`. Any other kind is not removed by its death, unless it is a `realyBoss`.
  static constexpr int kCreature = 1, kStone = 2;
  /// Damage dealt to bosses since an enemy last started.
  static inline float giantBossHealth = 0;

  /// It dies below 1.
  float Heath = 0;
  int scoreBonus = 0;
  int ChickenValue = 0;
  /// The ship's explosion; with `overridePlayerDieFX` also its own, in place of the enemy house's.
  Ref<SceneObject> EF_PlayerDie;
  bool overridePlayerDieFX = false;
  /// A boss's death, or a meteor's burst on the ship.
  Ref<SceneObject> BossDie_EF;
  float BulletHitVfxLifeTime = 0.2f;
  /// After every `Damage`, the killing one included.
  Event<Ref<MoveEnemy>> OnDamage;

  bool isMeteor = false;
  /// Splits into `meteorCount` fragments when destroyed, and cannot be hit for its first `delayTime` seconds.
  bool explosionMeteor = false;
  /// The split is still due.
  bool isMeteorExplosion = true;
  float delayTime = 2;
  int meteorCount = 3;
  float m_SpeedMin = 1, m_SpeedMax = 4;
  std::vector<Ref<SceneObject>> meteorPrefabs;

  /// The template of the hit spark.
  static Ref<SceneObject> hitVfxPrefab();

  /// The only way to hurt it. `animate` triggers its animator's "Hit".
  void Damage(float damage, bool animate);
  void ScoreAdd();
  /// Sparks where a player's bullet struck. `Hit` spares an enemy that is about to die.
  void Hit(Collider& other);
  void HitVfx(Collider& other);
  void BulletHit(Collider& other);
  void OnTriggerEnter(Collider& other) override;

  // Path (move_enemy_path.cpp)

  /// The last one is its place in the formation.
  std::vector<Ref<SceneObject>> waypoints;
  /// Points of `spline` for each gap between two waypoints.
  int curveResolution = 1;
  std::vector<Vec2> spline;
  bool loop = false;
  /// Units a second; the second between two waypoints tagged "wTeleport".
  float speed = 0;
  float wTeleportSpeed = 0;
  /// It is following its path.
  bool beginMove = true;
  /// Its arrival sets the formation swaying, half of `animationDelay` later.
  bool lastSpawnChicken = false;
  float animationDelay = 0.5f;

  void GenerateSpline();

  // Dives, dashes and kamikaze (move_enemy_attacks.cpp)

  /// The formation dive: waiting for the formation to pass the middle, falling, flying home.
  bool checkInHunt = false, beginHunt = false, checkOutHunt = false;
  /// Its parent in the formation, and during a dive.
  Ref<SceneObject> ChickenHouse, ChickenStartHunt;
  float timeHunt = 0;
  float elapse_time = 0;
  /// Scale the dive's fall and its clock.
  float HeSovy = 0;
  float HeSoelapse_time = 1.5f;
  /// Aims the dive.
  void moveparabol(Vec3 start, Vec3 end, float t);

  /// A lone hunter dashes at the ship, pauses `huntWaitTime` seconds, and dashes again.
  bool huntAlone = false;
  bool HuntAloneRotateatStart = true;
  float huntWaitTime = 0;

  /// Blinks, then rams straight down or through the ship, and comes back from the top.
  bool kamikaze = false, kamikazePlayer = false;
  /// Rams on the wave's clock, in step with the others, rather than counting from its arrival.
  bool isGlobalTimer = false;
  float kamikazeSpeed = 6;
  float kamikazeStartTime = 4;
  float kamikazeRepeatTimer = 6;

  // Special moves (move_enemy_special.cpp)

  /// Set while one runs; the play area's walls then leave it alone.
  RoutineHandle moveRoutine;
  bool IsFreeForMoveRoutine() const;
  bool IsFlashing() const { return flashRoutine.running(); }
  /// An enemy that is busy or hidden refuses these. move_systems.h says what each looks like.
  void TryStartChase(float startSpeed, float peakSpeed, float returnSpeed, float acceleration, float peakHeight,
                     bool decelerateToPeak, MoveWarning warning);
  void TryStartCircle(float speed, float radius, MoveWarning warning);
  void TryStartLaunch(float speed, float stopTime, float returnDelay, MoveWarning warning);
  void TryStartJump(float startSpeed, float returnSpeed, float acceleration, float returnDelay, MoveWarning warning);
  /// Blinks for `interval` seconds, `rate` seconds off and as many on.
  void TryStartFlash(float interval, float rate);

  // Boss programme

  BossExtension bossExtension;
  /// Hands the programme to its `BossMover`.
  void StartBossMoving();

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ScaleForMode();
  void OptimizeRenderers();
  void findAnimators();
  void SetAnimsEnabled(bool enabled);
  Routine ApplyFreezeEffect(float freezeTime, Ref<SceneObject> effect);
  void ReportBossHealth() const;

  void ShowHit(bool animate);
  void Die();
  void DieAsBoss();
  void SpawnDeathFX();
  void DieTimer() { dieTimer = false; }
  void RamShip(Collider& ship_collider);
  void meteorColliderEnable();
  void SplitMeteor();

  /// False if the path cannot be flown, which ends this frame's step.
  bool FollowPath();
  void PassSplinePoint();
  void PassWaypoint();
  void EndPath();
  void startAnimation();

  bool IsKamikaze() const { return kamikaze || kamikazePlayer; }
  bool OnWaveClock() const { return isGlobalTimer && firstStart; }
  void StepFormationDive();
  static constexpr float kDashWarningSeconds = 0.55f;
  void FaceShip();
  void StartDash();
  void WarnOfDash();
  void delayedHunt();
  void StepKamikazeClock();
  void ScheduleKamikaze(float delay);
  void StartKamikaze();
  void delayedKamikaze();
  void renderKamikaze() { kamikazeRender = true; }
  void Blink();
  /// Makes the first leg of its path lead from where it is to the target.
  void AimPathAt(Vec3 target);

  void TryStartMove(Routine move, MoveWarning warning);
  Routine RunMove(Routine move, MoveWarning warning);
  Routine ChaseRoutine(float startSpeed, float peakSpeed, float returnSpeed, float acceleration, float peakHeight,
                       bool decelerateToPeak);
  Routine CircleRoutine(float moveSpeed, float radius);
  Routine LaunchRoutine(float moveSpeed, float stopTime, float returnDelay);
  Routine JumpRoutine(float moveSpeed, float returnSpeed, float acceleration, float returnDelay);
  /// One frame's flight toward a point of `spline`. True once it is there.
  bool StepToward(Vec2 point, float moveSpeed);
  Routine ReEnter(Vec3 home, float returnDelay, float returnSpeed);
  Routine ReturnHome(Vec3 home, float returnSpeed);
  Routine FlashRoutine(float interval, float rate);
  void ChangeRendererState(bool visible);
  void EndFlash();

  size_t registry_slot_ = 0;
  Ref<GameManagerBehavior> gameManager;
  Ref<SceneObject> player;
  /// Its animators, and the wobbles that flap its parts.
  std::vector<Ref<Component>> enemyAnims;
  bool animOff = false;
  RoutineHandle freezeRoutine;

  bool isExploded = false;
  bool dieTimer = false;
  /// No new sparks before this time.
  float next_spark_ = 0;
  float next_flash_ = 0;

  /// The last ones reached.
  int currentWaypoint = 0, currentSplinePoint = 0;
  Vec3 savedWayPoint{};

  float vx = 0, vy = 0, PlayerY = 0;
  bool beginHuntAlone = false, firstHunt = false;
  /// A dash or a ram is scheduled.
  bool wait = false;
  /// Marks the target of a dash or a ram.
  Ref<SceneObject> Dot;
  bool beginKamikaze = false, firstKamikaze = false, firstStart = false, kamikazeRender = false;
  float firstKamikazePos = 0;
  int kamikazeCnt = 1;
  /// When the next ram is due, in real time.
  float timerEvent = 0;
  /// What blinks before a ram.
  Ref<SceneObject> mySprite, myShield;

  RoutineHandle flashRoutine;
  std::vector<Ref<Renderer>> flashing_;
};

}  // namespace voidlark
