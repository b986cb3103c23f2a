#include "ship/status/chainlighting_status.h"

#include "enemies/move_enemy.h"
#include "platform/physics/queries.h"
#include "platform/render/lines.h"
#include "platform/scene/pool.h"

namespace voidlark {

void ChainlightingStatus::Describe(Type<ChainlightingStatus>& type) {
  type.Field("lightingSource", &ChainlightingStatus::lightingSource);
  type.Field("damage", &ChainlightingStatus::damage);
  type.Field("lifeTime", &ChainlightingStatus::lifeTime);
  type.Field("radius", &ChainlightingStatus::radius);
  type.Field("maxTarget", &ChainlightingStatus::maxTarget);
}

// Its end is a delayed call, which runs while its enemy is away too: an enemy that comes back is not struck by what is
// left of an old shock.
void ChainlightingStatus::OnEnable() {
  affectedLayers = LayerMask::Of({"enemy"});
  if (IsInvoking(&ChainlightingStatus::Destroy)) return;
  for (const Ref<LightningBolt>& bolt : lightingSource) bolt->end = nullptr;
  Invoke(&ChainlightingStatus::Destroy, lifeTime);
}

// Back in the pool, it forgets its end; away with its enemy, it keeps it.
void ChainlightingStatus::OnDisable() {
  if (!object().active_self()) CancelInvoke(&ChainlightingStatus::Destroy);
}

void ChainlightingStatus::Update() {
  hits = OverlapCircle(object().position(), radius, affectedLayers);
  for (int i = 0; i < std::min<int>(std::ssize(hits), maxTarget); ++i) {
    if (const Ref<MoveEnemy> enemy = hits[i] ? hits[i]->GetComponent<MoveEnemy>() : nullptr) Chainlighting(*enemy);
  }
}

void ChainlightingStatus::Chainlighting(MoveEnemy& enemy) {
  const size_t lit = std::min(hits.size(), lightingSource.size());
  for (size_t i = 0; i < lit && enemy.object().active_in_hierarchy(); ++i) {
    enemy.Damage(damage * Time::delta(), true);
    lightingSource[i]->end = enemy.object();
    lightingSource[i]->object().SetActive(true);
  }
}

void ChainlightingStatus::Destroy() { Pool::Return(object()); }

}  // namespace voidlark
