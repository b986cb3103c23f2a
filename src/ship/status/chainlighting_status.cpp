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

void ChainlightingStatus::OnEnable() {
  affectedLayers = LayerMask::Of({"enemy"});
  age_ = 0;
  for (const Ref<LightningBolt>& bolt : lightingSource) bolt->end = nullptr;
}

void ChainlightingStatus::Update() {
  if ((age_ += Time::delta()) > lifeTime) return Destroy();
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
