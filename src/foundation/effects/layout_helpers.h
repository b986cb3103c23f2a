// Helpers that fit a piece of interface to the screen's shape or to its neighbours.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class UiRect;

/// Gives its object another place and scale on very tall and on wide screens.
class GuiTransformer : public Component {
 public:
  struct Transformation {
    static void Describe(Type<Transformation>& type);

    Vec3 position{};
    Vec2 scale{1, 1};
  };

  static constexpr float TallAspectThreshold = 9.f / 19;
  static constexpr float WideAspectThreshold = 0.75f;

  static void Describe(Type<GuiTransformer>& type);

  /// Off, the component switches itself off.
  bool android = true;
  bool useTall = true, useWide = true;
  Transformation tallSetup, wideSetup;

  /// Width over height.
  static float Aspect();
  const Transformation& SetupFor(float aspect) const;
  void Resize() { Resize(SetupFor(Aspect())); }
  void Resize(const Transformation& layout);

 private:
  void Awake() override;
  void Start() override;

  Transformation originalSetup;
};

/// Moves and stretches a part of the ship selector by how far the screen's shape is from the one it was drawn for.
class shipSelectorSnapPosition : public Component {
 public:
  static void Describe(Type<shipSelectorSnapPosition>& type);

  float multiply = 1;
  float scalledHeight = 1;
  bool isScaleHeight = false;
  bool isAnimated = false;
  float animSpeed = 1;

  void snapPosition();

 private:
  void OnEnable() override { snapPosition(); }
  void Update() override;
  void OnDisable() override { object().SetLocalPosition(savePos); }
  void Approach(float share);

  Vec2 savePos{}, target_position_{}, target_size_{};
};

/// Stretches a box from the height of one object to that of another.
class scale2Pos : public Component {
 public:
  static void Describe(Type<scale2Pos>& type);

  Ref<UiRect> middleUIObject;
  /// The top and the bottom.
  Ref<SceneObject> pos1, pos2;

 private:
  void Start() override;
  void Stretch();
};

}  // namespace voidlark
