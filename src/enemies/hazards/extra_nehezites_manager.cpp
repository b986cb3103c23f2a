/*
 * Draws hazards from a weighted chance and puts them on the field, with a rest after each. Run
 * waits until the fight is on and a draw succeeds, then CreateItem spawns the hazard hidden,
 * starts Show to reveal it after the delay, and either stands it still or sets it moving. latest_
 * remembers the newest hazard so that OnDisable can remove it along with the routines.
 */
#include "enemies/hazards/extra_nehezites_manager.h"

#include "enemies/guns/wave_clock.h"
#include "enemies/hazards/extra_nehezites_move.h"
#include "enemies/move_enemy.h"
#include "enemies/ship_hit.h"
#include "platform/core/random.h"
#include "platform/scene/pool.h"

namespace voidlark {
namespace {

constexpr float kSignSeconds = 1;

/// The breather after a wave stays one.
bool FightIsOn() { return LevelIsLive() && !(SpawnFinished() && MoveEnemy::AllEnemies.empty()); }

// A lifetime of 0 counts as not set: it is logged and replaced by the default of 10 seconds.
float LifeTimeOf(const EventPrefab& entry) {
  if (entry.lifeTime != 0) return entry.lifeTime;
  Log::Info("<B> ERROR: NINCS BEALLITVA LIFETIME</B>");
  Log::Info("<B> ALAPERTELMEZET IDO: >> 10mp </B>");
  return ExtraNehezitesMove::kDefaultLifeTime;
}

}  // namespace

void EventPrefab::Describe(Type<EventPrefab>& type) {
  type.Field("prefab", &EventPrefab::prefab).Required();
  type.Field("startPosition", &EventPrefab::startPosition);
  type.Field("targetPosition", &EventPrefab::targetPosition);
  type.Field("movingSpeed", &EventPrefab::movingSpeed);
  type.Field("lifeTime", &EventPrefab::lifeTime);
  type.Field("fixPosition", &EventPrefab::fixPosition);
  type.Field("randomFixPos", &EventPrefab::randomFixPos);
}

void ExtraNehezitesManager::Describe(Type<ExtraNehezitesManager>& type) {
  type.Field("dropItems", &ExtraNehezitesManager::dropItems);
  type.Field("maxItem", &ExtraNehezitesManager::maxItem);
  type.Field("randomRate", &ExtraNehezitesManager::randomRate);
  type.Field("FirtsStartDelay", &ExtraNehezitesManager::FirtsStartDelay);
  type.Field("generateItemTime", &ExtraNehezitesManager::generateItemTime);
  type.Field("cooldownTime", &ExtraNehezitesManager::cooldownTime);
  type.Field("needWarningSign", &ExtraNehezitesManager::needWarningSign);
  type.Field("forsignPrefab", &ExtraNehezitesManager::forsignPrefab);
  type.Field("delay", &ExtraNehezitesManager::delay);
}

void ExtraNehezitesManager::OnEnable() { StartRoutine(Run()); }

void ExtraNehezitesManager::OnDisable() {
  StopAllRoutines();
  // Clearing latest_ in the same step keeps a later OnDisable from acting on a hazard that is
  // already removed.
  Destroy(std::exchange(latest_, nullptr));
}

Routine ExtraNehezitesManager::Run() {
  co_await Seconds(FirtsStartDelay);
  // Only spawned hazards count toward maxItem; failed draws just cost another generateItemTime.
  for (int generatedItems = 0; generatedItems < maxItem && !dropItems.empty(); ++generatedItems) {
    while (!FightIsOn() || !NumberRandomizator()) co_await Seconds(generateItemTime);
    // This is a copy, so the wait below still has its values if dropItems changes meanwhile.
    const EventPrefab entry = Random::Pick(dropItems);
    CreateItem(entry);
    co_await Seconds(entry.lifeTime + cooldownTime + generateItemTime);
    Log::Info("<color= magenta> Következõ húzás</color>");
  }
}

bool ExtraNehezitesManager::NumberRandomizator() {
  const int rndRate = Random::Range(0, 100);
  Log::Info("<color= green> Random szám</color>");
  // A number equal to the one before fails, whatever the rate. The exchange stands first so that
  // failed draws are remembered too: at a rate of 50, the draws 30, 30, 70, 30 give yes, no, no,
  // yes.
  return rndRate != std::exchange(previousNumber, rndRate) && rndRate < randomRate;
}

void ExtraNehezitesManager::CreateItem(const EventPrefab& entry) {
  const Vec3 start(entry.startPosition, 0);
  // A copy made ahead if the level has prepared one: a hazard is big enough to stall the frame that copies it.
  const Ref<SceneObject> hazard = Pool::Spawn(entry.prefab, {.position = start, .rotation = 0});
  hazard->SetActive(false);
  latest_ = hazard;
  StartRoutine(Show(hazard));

  const Ref<ExtraNehezitesMove> mover = hazard->GetComponent<ExtraNehezitesMove>();
  if (!mover) return Forcast(start);
  mover->startPosition = start;
  // Set before StartMoving, which books the removal with it.
  mover->lifeTime = LifeTimeOf(entry);
  if (entry.fixPosition || entry.randomFixPos) {
    // With both flags set, fixPosition wins and the hazard stays at its start.
    if (!entry.fixPosition) hazard->SetPosition(RandomHazardSpot());
    Forcast(hazard->position());
    mover->canMove = false;
    // RemoveAfter counts active seconds, so the hidden time before Show does not shorten the
    // hazard's life.
    RemoveAfter(*hazard, mover->lifeTime);
  } else {
    mover->speed = entry.movingSpeed;
    mover->targetPosition = Vec3(entry.targetPosition, 0);
    mover->StartMoving();
  }
}

void ExtraNehezitesManager::Forcast(Vec3 point) const {
  if (!needWarningSign || !forsignPrefab) return;
  const Ref<SceneObject> sign = Instantiate(forsignPrefab, {.position = point});
  // The sign's own removal counts active seconds, so a copy of an inactive prefab would stay. It
  // lasts 1 second whatever `delay` is.
  sign->SetActive(true);
  RemoveAfter(*sign, kSignSeconds);
}

Routine ExtraNehezitesManager::Show(Ref<SceneObject> hazard) {
  co_await Seconds(delay);
  // The hazard may have been removed during the delay.
  SetActiveIfPresent(hazard, true);
}

}  // namespace voidlark
