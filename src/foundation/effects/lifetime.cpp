/*
 * Ends effects by returning their object to the pool or destroying it. One class counts time, one
 * waits for its particles and spawns what follows them, and one is ended by a call from outside.
 */
#include "foundation/effects/lifetime.h"

#include "foundation/index_check.h"
#include "platform/render/particles.h"
#include "platform/scene/pool.h"

namespace voidlark {

void ObjectDestory::Describe(Type<ObjectDestory>& type) {
  type.Field("timer", &ObjectDestory::timer);
  type.Field("isPoolObject", &ObjectDestory::isPoolObject);
}

// Counted in `Update`, because a routine would allocate for every spark.
void ObjectDestory::Update() {
  age_ += Time::delta();
  // The age grows before this test, so a timer of 0 removes the object on its first update.
  if (age_ < timer) return;
  if (isPoolObject) {
    Pool::Return(object());
  } else {
    Destroy(object());
  }
}

void DesTroyParticle::Describe(Type<DesTroyParticle>& type) {
  type.Priority(1);  // After its particles.
  type.Field("particle", &DesTroyParticle::particle);
  type.Field("place", &DesTroyParticle::place);
  type.Method("Destroy", &DesTroyParticle::Destroy);
}

void DesTroyParticle::OnEnable() {
  // Looked up once and kept, while the particles play anew at each enabling.
  if (!p) p = object().GetComponentInChildren<Particles>();
  p->Play();
}

void DesTroyParticle::Update() {
  if (p->playing()) return;
  for (int i = 0; i < std::ssize(particle); ++i) {
    // A template without a place is skipped: with three templates and two places, the third is not
    // spawned.
    if (CheckIndex(place, i, "place")) Pool::Spawn(particle[i], {.position = place[i]});
  }
  Destroy();
}

void DesTroyParticle::Destroy() { Pool::Return(object()); }

void CoinCollectDestroy::Destroy() { Pool::Return(object()); }

}  // namespace voidlark
