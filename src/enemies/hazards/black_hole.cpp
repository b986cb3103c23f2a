/*
 * Lets hidden meteors out of a hole one after another, and moves them in widening circles until
 * their time is up. The manager hides its list in Awake, and its routine fills in a meteor's
 * values before switching it on. ClosePortal runs beside that routine and uses the delaySum that
 * it has built up.
 */
#include "enemies/hazards/black_hole.h"

#include "platform/animation/animator.h"

namespace voidlark {

void EN_BlackHole_meteorSetting::Describe(Type<EN_BlackHole_meteorSetting>& type) {
  type.Field("MeteorObject", &EN_BlackHole_meteorSetting::MeteorObject).Required();
  type.Field("dieVfxPrefab", &EN_BlackHole_meteorSetting::dieVfxPrefab);
  type.Field("timeCounter", &EN_BlackHole_meteorSetting::timeCounter);
  type.Field("tailEnabled", &EN_BlackHole_meteorSetting::tailEnabled);
  type.Field("tailActivationDelay", &EN_BlackHole_meteorSetting::tailActivationDelay);
  type.Field("tailGameObject", &EN_BlackHole_meteorSetting::tailGameObject);
}

void EN_BlackHole_meteorSetting::Awake() {
  // Hidden here, the tail waits for TailActive. With tailEnabled off it stays as the prefab has
  // it.
  if (tailEnabled) SetActiveIfPresent(tailGameObject, false);
}

void EN_BlackHole_meteorSetting::Start() {
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger("StartScale");
  Invoke(&EN_BlackHole_meteorSetting::DestroyMeteor, lifeTime);
  if (tailEnabled) Invoke(&EN_BlackHole_meteorSetting::TailActive, tailActivationDelay);
}

void EN_BlackHole_meteorSetting::Update() {
  // It widens by the frame, so a pause has to hold it.
  if (lifeTime <= 0 || Time::delta() == 0) return;
  timeCounter += Time::delta() * speed;
  // An expansionSpeed of 10 adds 0.01 a frame, so the circle has a radius of 1 after 100 frames.
  // The position is set outright around the origin, which overrides any other movement of
  // MeteorObject.
  radius_ += expansionSpeed * 0.001f;
  MeteorObject->SetPosition(Vec3(std::cos(timeCounter), std::sin(timeCounter), 0) * radius_);
}

void EN_BlackHole_meteorSetting::DestroyMeteor() {
  // On its own, or it would go with the meteor before it is seen.
  if (dieVfxPrefab) Instantiate(dieVfxPrefab, {.position = MeteorObject->position()});
  Destroy(object(), 0.1f);
}

void EN_BH_Rocks::Describe(Type<EN_BH_Rocks>& type) {
  type.Field("MeteorGameObject", &EN_BH_Rocks::MeteorGameObject).Required();
  type.Field("speed", &EN_BH_Rocks::speed);
  type.Field("startDelay", &EN_BH_Rocks::startDelay);
}

void EN_BlackHole_Manager::Describe(Type<EN_BlackHole_Manager>& type) {
  type.Field("lista", &EN_BlackHole_Manager::lista);
  type.Field("SpiralCenter", &EN_BlackHole_Manager::SpiralCenter).Required();
  type.Field("dropStartDelay", &EN_BlackHole_Manager::dropStartDelay);
  type.Field("expansionSpeed", &EN_BlackHole_Manager::expansionSpeed);
  type.Field("lifeTime", &EN_BlackHole_Manager::lifeTime);
}

void EN_BlackHole_Manager::Awake() {
  for (const EN_BH_Rocks& rock : lista) rock.MeteorGameObject->object().SetActive(false);
}

void EN_BlackHole_Manager::Start() {
  if (SpiralCenter->GetComponent<Animator>() && lifeTime != 0) Invoke(&EN_BlackHole_Manager::ClosePortal, lifeTime);
  StartRoutine(StartDropMeteors());
}

Routine EN_BlackHole_Manager::StartDropMeteors() {
  co_await Seconds(dropStartDelay);
  for (const EN_BH_Rocks& rock : lista) {
    // These have to be set before SetActive: the meteor's Start books its removal with lifeTime,
    // and its Update does not move it while that is 0.
    rock.MeteorGameObject->speed = rock.speed;
    rock.MeteorGameObject->lifeTime = lifeTime;
    rock.MeteorGameObject->expansionSpeed = expansionSpeed;
    delaySum += rock.startDelay;
    co_await Seconds(rock.startDelay);
    rock.MeteorGameObject->object().SetActive(true);
  }
}

void EN_BlackHole_Manager::ClosePortal() {
  SpiralCenter->GetComponent<Animator>()->SetTrigger("SpiralCloser");
  // Meteors live lifeTime from their own release, so the later ones outlast the closing. With no
  // dropStartDelay, delays of 0, 1 and 1 and a lifeTime of 5, the last is released at 2 and due to
  // end at 7, and the hole goes at 5 + 2 + 0.2 = 7.2.
  Destroy(object(), delaySum + 0.2f);
}

}  // namespace voidlark
