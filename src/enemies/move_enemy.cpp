/*
 * Carries an enemy from enabling to destruction: it enters itself in a shared registry, adapts to
 * the current game mode, and then runs a fixed sequence of steps per frame. Start scales speeds
 * and health once and schedules the search for the animations that pausing and freezing switch
 * off. Update hands over to the path, dive, dash and kamikaze steps, which talk to each other
 * through flags, so their order matters. A freeze does not stop Update; it runs beside it as a
 * routine and keeps putting the enemy back.
 */
#include "enemies/move_enemy.h"

#include "economy/spec_offer_event.h"
#include "enemies/bosses/boss_mover.h"
#include "enemies/bosses/bullet_boss_control.h"
#include "enemies/bosses/health_bar.h"
#include "enemies/bosses/wait_boss_begin_gun.h"
#include "enemies/guns/enemy_shield.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "platform/animation/animator.h"
#include "platform/animation/wobble.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/scenes.h"
#include "play/game_manager_behavior.h"
#include "play/level_manager.h"
#include "play/level_manager_endless.h"
#include "ship/game_skills.h"
#include "ship/player.h"

namespace voidlark {

void MoveEnemy::Describe(Type<MoveEnemy>& type) {
  type.Field("enemyName", &MoveEnemy::enemyName);
  type.Field("realyBoss", &MoveEnemy::realyBoss);
  type.Field("unLockID", &MoveEnemy::unLockID);
  type.Field("normalRewardType", &MoveEnemy::normalRewardType);
  type.Field("hardRewardType", &MoveEnemy::hardRewardType);
  type.Field("crazyRewardType", &MoveEnemy::crazyRewardType);
  type.Field("normalRewValue", &MoveEnemy::normalRewValue);
  type.Field("hardRewValue", &MoveEnemy::hardRewValue);
  type.Field("crazyRewValue", &MoveEnemy::crazyRewValue);
  type.Field("standby", &MoveEnemy::standby);
  type.Field("logMovement", &MoveEnemy::logMovement);
  type.Field("optimizeRenderers", &MoveEnemy::optimizeRenderers);
  type.Field("firstShootDelay", &MoveEnemy::firstShootDelay);
  type.Field("shotDelay", &MoveEnemy::shotDelay);
  type.Method("ResetStandby", &MoveEnemy::ResetStandby);
  type.Method("HitSystem", &MoveEnemy::HitSystem);

  type.Field("Heath", &MoveEnemy::Heath);
  type.Field("scoreBonus", &MoveEnemy::scoreBonus);
  type.Field("ChickenValue", &MoveEnemy::ChickenValue);
  type.Field("EF_PlayerDie", &MoveEnemy::EF_PlayerDie);
  type.Field("overridePlayerDieFX", &MoveEnemy::overridePlayerDieFX);
  type.Field("BossDie_EF", &MoveEnemy::BossDie_EF);
  type.Field("BulletHitVfxLifeTime", &MoveEnemy::BulletHitVfxLifeTime);
  type.Field("isMeteor", &MoveEnemy::isMeteor);
  type.Field("explosionMeteor", &MoveEnemy::explosionMeteor);
  type.Field("isMeteorExplosion", &MoveEnemy::isMeteorExplosion);
  type.Field("delayTime", &MoveEnemy::delayTime);
  type.Field("meteorCount", &MoveEnemy::meteorCount);
  type.Field("m_SpeedMin", &MoveEnemy::m_SpeedMin);
  type.Field("m_SpeedMax", &MoveEnemy::m_SpeedMax);
  type.Field("meteorPrefabs", &MoveEnemy::meteorPrefabs);

  type.Field("waypoints", &MoveEnemy::waypoints);
  type.Field("speed", &MoveEnemy::speed);
  type.Field("huntAlone", &MoveEnemy::huntAlone);
  type.Field("huntWaitTime", &MoveEnemy::huntWaitTime);
  type.Field("HuntAloneRotateatStart", &MoveEnemy::HuntAloneRotateatStart);
  type.Field("kamikaze", &MoveEnemy::kamikaze);
  type.Field("kamikazePlayer", &MoveEnemy::kamikazePlayer);
  type.Field("isGlobalTimer", &MoveEnemy::isGlobalTimer);
  type.Field("kamikazeSpeed", &MoveEnemy::kamikazeSpeed);
  type.Field("kamikazeStartTime", &MoveEnemy::kamikazeStartTime);
  type.Field("kamikazeRepeatTimer", &MoveEnemy::kamikazeRepeatTimer);
}

Ref<MoveEnemy> MoveEnemy::GetClosestEnemy(Vec3 referencePoint) {
  // The minimum of an empty range is undefined, so an empty registry is answered with a null
  // reference first.
  if (AllEnemies.empty()) return {};
  return std::ranges::min(AllEnemies, {}, [&](Ref<MoveEnemy> enemy) {
    // Squared distances sort the same way as distances, without the square root.
    const Vec3 offset = enemy->Position() - referencePoint;
    return glm::dot(offset, offset);
  });
}

void MoveEnemy::OnEnable() {
  // The size before the append is the index it is about to get: with three enemies listed, the
  // fourth takes slot 3.
  registry_slot_ = AllEnemies.size();
  AllEnemies.emplace_back(this);
  if (!explosionMeteor) return;
  if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->SetEnabled(false);
  Invoke(&MoveEnemy::meteorColliderEnable, delayTime);
}

void MoveEnemy::OnDisable() {
  // Removal without a search: disabling slot 1 of slots 0 to 3 moves the enemy from slot 3 into
  // slot 1 and drops the tail. The moved enemy must learn its new slot, or its own removal would
  // later take out a neighbour. For the last enemy both writes fall on itself.
  AllEnemies.back()->registry_slot_ = registry_slot_;
  AllEnemies[registry_slot_] = AllEnemies.back();
  AllEnemies.pop_back();
  if (realyBoss) FXSound::Stop(&FXSound::BossComing);
  moveRoutine.Stop();
  moveRoutine = {};
  EndFlash();
}

void MoveEnemy::Start() {
  if (optimizeRenderers) OptimizeRenderers();
  gameManager = GameManagerBehavior::Instance;
  if (isBoss) {
    FXSound::Play(&FXSound::BossComing);
    Log::Info("Play Boss SoundFx");
  } else if (!waypoints.empty() && waypoints[0]) {
    SetPosition(waypoints[0]->position());
  }
  if (WaitBossBeginGun::instance) WaitBossBeginGun::instance->firstShootDelay = firstShootDelay;
  ScaleForMode();

  if (Player::instance) player = Player::instance->object();
  if (IsKamikaze()) {
    if (object().child_count() > 0) mySprite = object().child(0);
    if (const Ref<enemyShield> shield = object().GetComponentInChildren<enemyShield>()) myShield = shield->object();
  }
  // Spreads the searches through the children over time: the enemy that finds `spawnCount` at 30
  // searches 0.3 s after its start. Until then `enemyAnims` is empty and switching the animations
  // touches nothing.
  Invoke(&MoveEnemy::findAnimators, spawnCount++ / 100.f);
  if (kamikaze) {
    firstStart = true;
    // In a wave begun at 100 s, the default start time of 4 makes the first ram due at 104.
    timerEvent = GameManagerBehavior::waweStartTime + kamikazeStartTime;
  }
  giantBossHealth = 0;
}

// Multiplies the members in place, so a second call would compound the factors. The factors of
// skills and mode stack: speed 2 with a skill factor of 1.5 and a survival factor of 2 becomes 6.
void MoveEnemy::ScaleForMode() {
  const auto scale = [&](float speed_factor, float health_factor) {
    speed *= speed_factor;
    wTeleportSpeed *= speed_factor;
    Heath *= health_factor;
  };
  if (const Ref<gameSkills> skills = gameSkills::Instance) {
    scale(skills->actualEnemySpeedMultiplier, 1);
    kamikazeSpeed *= skills->actualEnemySpeedMultiplier;
  }
  if (const Ref<LevelManager> survival = LevelManager::instance; survival && InSurvival())
    scale(survival->surv_SpeedMultiply, survival->surv_HealtMultiply);
  if (const auto endless = LevelManager_Endless::instance; endless && GameStateIs(GameState::endlessModeScene))
    scale(endless->surv_SpeedMultiply, endless->surv_HealtMultiply);
}

void MoveEnemy::Update() {
  // Comes before the animation checks, so an enemy on standby keeps its animations as they are.
  if (standby) return;
  if (!isEnemyActive) {
    if (!animOff) disableAnims();
    return;
  }
  // A frozen enemy is left still here; `ApplyFreezeEffect` switches its animations back on at the
  // end.
  if (animOff && !isFrozen) enableAnims();
  // Only a boss sets its guns' pace: the enemies around it would overwrite it with their own.
  const auto guns = BulletBossControl::instance;
  if ((isBoss || realyBoss) && guns && !guns->isContainer && gameSkills::Instance)
    guns->shotDelay = shotDelay * gameSkills::Instance->actualBossShotDelay;

  if (huntAlone) FaceShip();
  // The clock runs before the ram check below, so a ram that falls due is set up in this same
  // frame. Dashes and rams are set up after the path step, so their first movement comes a frame
  // later.
  StepKamikazeClock();
  if (!isBoss && beginMove && !FollowPath()) return;
  if (!huntAlone && !IsKamikaze()) StepFormationDive();
  if (huntAlone && beginHuntAlone && player) StartDash();
  if (IsKamikaze() && beginKamikaze && player) StartKamikaze();
  if (kamikazeRender) Blink();
  ReportBossHealth();
}

void MoveEnemy::OnDestroy() {
  // Fragments spawned now would land in scenes that are being torn down.
  if (Scenes::tearing_down()) return;
  // `Dot` is a scene object created apart from the enemy, so it has to be removed by hand.
  Destroy(Dot);
  if (explosionMeteor && isMeteorExplosion) SplitMeteor();
}

void MoveEnemy::StartBossMoving() {
  const Ref<BossMover> mover = GetComponent<BossMover>();
  (mover ? mover : object().AddComponent<BossMover>())->StartBossMoving();
}

void MoveEnemy::ReportBossHealth() const {
  // Health can end far below zero; the bar is given 0 instead.
  if ((isBoss || realyBoss) && HealthBar::instance) HealthBar::instance->currentHealth = std::max(Heath, 0.f);
}

void MoveEnemy::SetPosition(Vec3 position) {
  if (logMovement) Log::Info("MOVE (Position)");
  object().SetPosition(position);
}

void MoveEnemy::SetLocalPosition(Vec3 position) {
  if (logMovement) Log::Info("MOVE (LocalPosition)");
  object().SetLocalPosition(position);
}

void MoveEnemy::Translate(Vec3 offset) {
  if (logMovement) Log::Info("MOVE (Translate vector)");
  // Only x and y turn with the enemy: with its right axis pointing up, an offset of (1, 0, 2)
  // moves it one unit up and adds 2 to z.
  object().SetPosition(Position() + Vec3(Rotated(Vec2(offset), object().right()), offset.z));
}

void MoveEnemy::Freeze(float freezeTime, Ref<SceneObject> effect) {
  if (destroyed() || isFrozen) return;
  freezeRoutine.Stop();
  freezeRoutine = StartRoutine(ApplyFreezeEffect(freezeTime, effect));
}

Routine MoveEnemy::ApplyFreezeEffect(float freezeTime, Ref<SceneObject> effect) {
  isFrozen = true;
  const Vec3 held_at = Position();
  Ref<SceneObject> ice;
  if (effect) {
    ice = Instantiate(effect, {.parent = object()});
    ice->SetName("FreezeEffect");
  }
  disableAnims();
  while (freezeTime > 0) {
    co_await NextFrame();
    freezeTime -= Time::delta();
    // Update keeps flying the enemy during a freeze, so the position is restored after each wait
    // for a frame.
    SetPosition(held_at);
  }
  Destroy(ice);
  enableAnims();
  isFrozen = false;
}

void MoveEnemy::OptimizeRenderers() {
  for (const Ref<Sprite> sprite : object().GetComponentsInChildren<Sprite>()) {
    // Turns draw order into depth: order 3 becomes order 0 at local z -0.3. The old z is lost, and
    // a second pass would read order 0 and flatten the sprites to z 0.
    const float depth = -0.1f * static_cast<float>(std::exchange(sprite->order, 0));
    sprite->object().SetLocalPosition(Vec3(Vec2(sprite->object().local_position()), depth));
  }
}

void MoveEnemy::findAnimators() {
  enemyAnims.clear();
  for (const Ref<Animator> animator : object().GetComponentsInChildren<Animator>()) enemyAnims.push_back(animator);
  for (const Ref<Wobble> wobble : object().GetComponentsInChildren<Wobble>()) enemyAnims.push_back(wobble);
}

void MoveEnemy::SetAnimsEnabled(bool enabled) {
  for (const Ref<Component> animation : enemyAnims) {
    // A part may have been destroyed since the search.
    if (animation) animation->SetEnabled(enabled);
  }
  animOff = !enabled;
}

}  // namespace voidlark
