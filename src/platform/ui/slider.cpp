/*
 * Keeps a number within two bounds and turns it into a fraction for the bar and the handle. A held
 * finger goes through `SetValue` as code does. `Show` runs again late in each frame, so changed
 * bounds are shown too.
 */
#include "platform/ui/slider.h"

#include "platform/ui/image.h"

namespace voidlark {

void Slider::Describe(Type<Slider>& type) {
  type.Extends<Control>();
  type.Field("min_value", &Slider::min_value);
  type.Field("max_value", &Slider::max_value);
  type.Field("value", &Slider::value_);
  type.Field("fill", &Slider::fill);
  type.Field("handle", &Slider::handle);
  type.Field("changed", &Slider::changed);
  type.Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
  const float before = value();
  value_ = std::max(min_value, std::min(wanted, max_value));
  Show();
  if (value_ != before) changed(value_);
}

void Slider::OnHold(Vec2 point) {
  const float half_track = BoxOf(fill ? fill->object() : object()).size().x / 2;
  const float from_middle = point.x - BoxOf(object()).center().x;
  // On a track of 200, a finger 50 right of the middle is at 0.75 of the range.
  SetValue(Lerp(min_value, max_value, InverseLerp(-half_track, half_track, from_middle)));
}

void Slider::Show() {
  const float fraction = InverseLerp(min_value, max_value, value());
  if (fill) fill->fill = fraction;
  if (handle) handle->anchor.fraction.x = fraction;
}

}  // namespace voidlark
