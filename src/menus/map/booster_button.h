// A booster's tile on the pre-level screen.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace voidlark {

class Button;
class FadeGroup;
class Text;

class BoosterButton : public Component {
 public:
  static void Describe(Type<BoosterButton>& type);

  Ref<Button> button;
  /// Shown while the booster is taken along.
  Ref<SceneObject> mark;
  Ref<Text> priceText, stockText;
  /// Fades while there is none to take.
  Ref<FadeGroup> picture;

  void Show(int price, int stock, bool taken);
};

/// Blinks its first child, a button to the shop, for as long as a booster is unlocked and out of stock.
class boosterBlinker : public Component {
 public:
  static void Describe(Type<boosterBlinker>& type);

  Ref<SceneObject> lockObject;
  /// The stock's stored key.
  std::string boosterName;

 private:
  static constexpr float kBlinkSeconds = 0.3f;

  void Start() override;
  void OnDisable() override { CancelInvoke(); }
  void BlinkingUpdate();
  void Blinking();

  Ref<SceneObject> blinkingObject;
  Ref<Button> blinkerButton;
  /// What the next blink shows.
  bool active = true;
};

}  // namespace voidlark
