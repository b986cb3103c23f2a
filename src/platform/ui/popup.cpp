/*
 * Fades, scales or slides a window in by changing the element that is passed to `Dress`, measured
 * from the moment `OnEnable` noted. The progress is worked out afresh from the clock on each call,
 * so `Dress` keeps no state and can be const.
 */
#include "platform/ui/popup.h"

#include "platform/ui/ui.h"

namespace voidlark {
namespace {

constexpr float kSlidePixels = 160;
constexpr float kPopScale = 0.85f;

}  // namespace

void Popup::Describe(Type<Popup>& type) {
  type.Field("entrance", &Popup::entrance);
  type.Field("seconds", &Popup::seconds);
  type.Field("delay", &Popup::delay);
  type.Field("sound", &Popup::sound);
  type.Field("close", &Popup::close);
  type.Field("confirm", &Popup::confirm);
  type.Method("Close", &Popup::Close);
  type.Method("Confirm", &Popup::Confirm);
}

void Popup::OnEnable() {
  shown_at_ = Time::precise_unscaled_now();
  heard_ = false;
}

// Not in `OnEnable`: many windows are active for a moment while their scene wakes.
void Popup::LateUpdate() {
  if (!std::exchange(heard_, true)) Ui::Get().Play(sound);
}

void Popup::Dress(UiElement& element) const {
  const auto age = std::max(static_cast<float>(Time::precise_unscaled_now() - shown_at_) - delay, 0.f);
  if (entrance == Entrance::None || age >= seconds) return;
  // The way still to go, cubed to start fast and land softly: halfway through, 0.125 is left, so a
  // Pop stands at 0.98 of its scale.
  const float left = std::pow(1 - age / seconds, 3.f);
  element.tint.a *= 1 - left;
  if (entrance == Entrance::Pop) element.pose.scale *= Lerp(1.f, kPopScale, left);
  if (entrance == Entrance::Rise) element.pose.position.y -= kSlidePixels * left;
  if (entrance == Entrance::Drop) element.pose.position.y += kSlidePixels * left;
}

}  // namespace voidlark
