// Helpers that slide textures and keep beams in proportion.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Line;

/// Slides a `ScrollingTexture` or a `RawImage` by real time, so that backdrops on different screens stay in step.
class bgScroll : public Component {
 public:
  static void Describe(Type<bgScroll>& type);

  /// The object that shows the texture; its own, if left empty.
  Ref<SceneObject> myMat;
  /// With both, only x.
  bool xScroll = false, yScroll = true;
  /// Pictures a second.
  float scrollSpeed = 0.5f;

 private:
  void Update() override;
  void OnDisable() override;
};

/// Slides a `ScrollingTexture` or a `RawImage` by game time.
class scrollingUV : public Component {
 public:
  static void Describe(Type<scrollingUV>& type);

  /// The object that shows the texture; its own, if left empty.
  Ref<SceneObject> getMaterial;
  Vec2 uvAnimationRate{1, 0};
  Vec2 uvOffset{};

 private:
  void LateUpdate() override;
};

/// Makes the lines on and below its object as wide as the object's scale says; by themselves they ignore it.
class scaleUpdate_lineRender : public Component {
  struct ScaledLine {
    Ref<Line> line;
    float width;
  };

  void Start() override;
  void FixedUpdate() override;

  std::vector<ScaledLine> lines_;
};

}  // namespace voidlark
