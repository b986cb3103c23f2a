// The menu in which a boss and its difficulty are chosen.
#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class ChickenControl;

enum class bossMode { Normal, Hard, Crazy };

// TODO: comes with the boss mode.
class bossSelector : public Component {
 public:
  static inline Ref<bossSelector> instance;
  /// 0 normal, 1 hard, 2 crazy.
  static inline int actualBossDificulty = 0;

  int selectedBoss = 0;
  Ref<ChickenControl> actualBossWave;
  std::vector<Ref<SceneObject>> bossPrefabs, textureRenderBossPrefabs;
  Ref<SceneObject> actualBoss;
  bossMode actualBossMode = bossMode::Normal;
  int actualBossStars = 0;
  /// The giant's cooldown is running.
  bool _giant = false;
  /// Prize icons, by `specOfferEvent`.
  std::vector<Picture> itemTextures;

  void nextStateBoss() {}
};

}  // namespace voidlark
