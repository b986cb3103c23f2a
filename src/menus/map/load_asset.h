#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class bossSelector;

/// Makes a hidden model of each boss for the boss menu's view, and then lets that menu run.
class loadAsset : public Component {
 public:
  static void Describe(Type<loadAsset>& type);

  /// Stays set for the rest of the run.
  static inline bool finished = false;

  bool isGianBoss = false;
  Ref<bossSelector> myBossSelector;
  std::vector<Ref<SceneObject>> prefabs;

 private:
  void Awake() override;
};

}  // namespace voidlark
