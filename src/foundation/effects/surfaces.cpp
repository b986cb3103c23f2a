/*
 * Slides textures by writing their offsets, and sets line widths from an object's scale. One
 * slider derives its offset from the clock alone and keeps no state; the other adds up its own, so
 * its rate can change without a jump. The line helper records widths once and works from those.
 */
#include "foundation/effects/surfaces.h"

#include "platform/render/lines.h"
#include "platform/render/scrolling_texture.h"
#include "platform/ui/image.h"

namespace voidlark {
namespace {

void SetTextureOffset(const SceneObject& surface, Vec2 offset) {
  if (const auto texture = surface.GetComponent<ScrollingTexture>()) texture->offset = offset;
  if (const auto image = surface.GetComponent<RawImage>()) image->uv_offset = offset;
}

}  // namespace

void bgScroll::Describe(Type<bgScroll>& type) {
  type.Field("myMat", &bgScroll::myMat);
  type.Field("xScroll", &bgScroll::xScroll);
  type.Field("yScroll", &bgScroll::yScroll);
  type.Field("scrollSpeed", &bgScroll::scrollSpeed);
}

void bgScroll::Update() {
  if (!xScroll && !yScroll) return;
  // Keeps the fraction of a picture: 3.5 s at speed 0.5 is 1.75, so 0.75. The remainder is taken
  // before narrowing to float, which would lose precision as the clock grows.
  const auto way = static_cast<float>(std::fmod(Time::precise_unscaled_now() * scrollSpeed, 1));
  SetTextureOffset(myMat ? *myMat : object(), xScroll ? Vec2(way, 0) : Vec2(0, way));
}

void bgScroll::OnDisable() { SetTextureOffset(myMat ? *myMat : object(), Vec2(0)); }

void scrollingUV::Describe(Type<scrollingUV>& type) {
  type.Field("getMaterial", &scrollingUV::getMaterial);
  type.Field("uvAnimationRate", &scrollingUV::uvAnimationRate);
  type.Field("uvOffset", &scrollingUV::uvOffset);
}

void scrollingUV::LateUpdate() {
  // Wraps into 0..1 in both directions: 0.95 + 0.1 becomes 0.05, and -0.05 becomes 0.95.
  uvOffset = glm::fract(uvOffset + uvAnimationRate * Time::delta());
  SetTextureOffset(getMaterial ? *getMaterial : object(), uvOffset);
}

void scaleUpdate_lineRender::Start() {
  for (const Ref<Line>& line : object().GetComponentsInChildren<Line>()) lines_.push_back({line, line->width});
}

void scaleUpdate_lineRender::FixedUpdate() {
  for (const auto& [line, width] : lines_) {
    if (!line) continue;
    // Multiplies the width recorded in `Start`, not the current one, which would compound at every
    // step: 0.2 at scale 3 stays 0.6.
    line->width = width * object().local_scale().x;
    line->object().SetLocalScale(Vec2(1, line->object().local_scale().y));
  }
}

}  // namespace voidlark
