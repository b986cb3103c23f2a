#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class LightningBolt;
class MoveEnemy;

/// Lightning that leaps from its object to the enemies around it until its time is up. The denser the crowd, the more
/// it hurts each of them.
class ChainlightingStatus : public Component {
 public:
  static void Describe(Type<ChainlightingStatus>& type);

  /// Hidden until there is something to strike.
  std::vector<Ref<LightningBolt>> lightingSource;
  /// A second, for each bolt that is lit: as many are as there are colliders in reach.
  float damage = 1;
  float lifeTime = 1;
  float radius = 2;
  int maxTarget = 4;

  void Chainlighting(MoveEnemy& enemy);
  void Destroy();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  LayerMask affectedLayers;
  std::vector<Ref<Collider>> hits;
};

}  // namespace voidlark
