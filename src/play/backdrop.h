// The sky of a level: layers that slide past at their own speeds, and a planet drifting among them.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class ScrollingTexture;

class Backdrop : public Component {
 public:
  static void Describe(Type<Backdrop>& type);

  Ref<SceneObject> prop;
  /// Units a second.
  float prop_speed = 0.08f;
  /// A factor on every speed, which the sky eases toward: 0 halts it, and more than 1 is a dash.
  float pace = 1;

 private:
  struct Sheet {
    Ref<ScrollingTexture> texture;
    Vec2 speed;
  };

  void Awake() override;
  void Update() override;

  std::vector<Sheet> sheets_;
  float shown_pace_ = 1;
};

}  // namespace voidlark
