#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Keeps a part alive without an animator: it spins, flaps, breathes, bobs or glimmers around its authored pose.
class Wobble : public Component {
 public:
  static void Describe(Type<Wobble>& type);

  /// Degrees a second.
  float spin = 0;
  /// How far it goes to either side: in degrees, in shares of its scale, and in its parent's units.
  float swing = 0;
  Vec2 pulse;
  Vec2 bob;
  /// The share of its alpha that it loses at its dimmest.
  float fade = 0;
  /// Cycles a second, and where in the cycle it begins (0..1).
  float rate = 1;
  float phase = 0;
  bool unscaled = false;

 private:
  /// A value that is scaled each frame, yet may be set anew by others at any time.
  template <class T>
  struct Scaled {
    T rest{}, shown{};

    T Next(T current, T factor) {
      if (current != shown) rest = current;
      return shown = rest * factor;
    }
  };

  void OnEnable() override { cycle_ = phase; }
  void OnDisable() override { Show(0, 0); }
  void Animate() override;
  void Show(float wave, float dimming);

  float cycle_ = 0;
  float wave_ = 0;
  Scaled<Vec2> scale_;
  Scaled<float> alpha_;
  Ref<Component> faded_;
  const FieldInfo* faded_color_ = nullptr;
};

}  // namespace voidlark
