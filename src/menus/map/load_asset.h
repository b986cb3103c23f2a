#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class bossSelector;

/// Makes a hidden model of each boss for the boss menu's view, when that is first shown.
class loadAsset : public Component {
 public:
  static void Describe(Type<loadAsset>& type);

  Ref<bossSelector> myBossSelector;
  /// The pictures alone: a whole boss would start to fight.
  std::vector<Ref<SceneObject>> prefabs;

 private:
  void Awake() override;
};

}  // namespace voidlark
