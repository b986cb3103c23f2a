#include "play/backdrop.h"

#include "platform/render/scrolling_texture.h"

namespace voidlark {
namespace {

/// The share of a change of pace that is made up each second.
constexpr float kEasing = 3;
/// A prop this far below the middle is out of sight, and comes round again from as far above.
constexpr float kPropLap = 7.5f;

}  // namespace

void Backdrop::Describe(Type<Backdrop>& type) {
  type.Field("prop", &Backdrop::prop);
  type.Field("prop_speed", &Backdrop::prop_speed);
}

void Backdrop::Awake() {
  for (const auto& texture : object().GetComponentsInChildren<ScrollingTexture>()) {
    sheets_.push_back({texture, texture->speed});
  }
}

void Backdrop::Update() {
  shown_pace_ = Lerp(shown_pace_, pace, kEasing * Time::delta());
  for (const Sheet& sheet : sheets_) sheet.texture->speed = sheet.speed * shown_pace_;
  if (!prop) return;
  const Vec2 at = prop->local_position();
  prop->SetLocalPosition(at.y < -kPropLap ? Vec2(-at.x, kPropLap)
                                          : at - Vec2(0, prop_speed * shown_pace_ * Time::delta()));
}

}  // namespace voidlark
