#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Renderer;

/// Switches a sprite or a line on and off for as long as it lives.
class FlashObject : public Component {
 public:
  static void Describe(Type<FlashObject>& type);

  Ref<Renderer> target;
  /// Seconds between two switches.
  float rate = 0.5f;

 private:
  void Start() override;
  void Toggle();
};

/// Blinks an object to draw the eye, from a call of `blink` until `isActive` is cleared.
class blinker : public Component {
 public:
  static void Describe(Type<blinker>& type);

  Ref<SceneObject> selectBlinkerObject;
  bool isActive = false;

  void blink();
};

}  // namespace voidlark
