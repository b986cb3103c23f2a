#pragma once

#include "platform/ui/control.h"

namespace voidlark {

class Image;

/// A value between two bounds, shown as a bar. The player drags it unless it is not interactable, as in a health bar.
class Slider final : public Control {
 public:
  static void Describe(Type<Slider>& type);

  float min_value = 0;
  float max_value = 1;
  /// Filled as far as the value; its box is the track that the finger moves along.
  Ref<Image> fill;
  /// Anchored at the value, across its parent's box.
  Ref<UiRect> handle;
  AuthoredEvent<float> changed;

  float value() const { return std::max(min_value, std::min(value_, max_value)); }
  /// Holds it within the bounds, and fires `changed` if that is a change.
  void SetValue(float value);

 private:
  void OnEnable() override { Show(); }
  void LateUpdate() override { Show(); }
  void OnHold(Vec2 point) override;
  bool keeps_drags() const override { return true; }
  void Show();

  float value_ = 0;
};

}  // namespace voidlark
