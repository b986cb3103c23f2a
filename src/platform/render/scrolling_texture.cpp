/*
 * Fills a box with a repeating picture and moves the picture's starting point as time passes.
 */
#include "platform/render/scrolling_texture.h"

#include "platform/render/view.h"

namespace voidlark {

void ScrollingTexture::Describe(Type<ScrollingTexture>& type) {
  type.Extends<Renderer>();
  type.Field("image", &ScrollingTexture::image);
  type.Field("size", &ScrollingTexture::size);
  type.Field("offset", &ScrollingTexture::offset);
  type.Field("speed", &ScrollingTexture::speed);
  type.Field("unscaled", &ScrollingTexture::unscaled);
}

Vec2 ScrollingTexture::box_size() const { return size == Vec2(0) ? image.size() / kPixelsPerUnit : size; }

void ScrollingTexture::Animate() {
  // Whole pictures can be dropped because the pattern repeats: 0.9 + 0.2 becomes 0.1, and -0.25
  // becomes 0.75.
  offset = glm::fract(offset + speed * (unscaled ? Time::unscaled_delta() : Time::delta()));
}

void ScrollingTexture::Draw(Painter& painter, const Pose& pose) const {
  // Must come before the division below, as an empty picture has no size.
  if (!image) return;
  // A box 3 units wide is 384 pixels, so a picture of 256 pixels repeats 1.5 times.
  const Vec2 repeats = box_size() * kPixelsPerUnit / image.size();
  painter.SetPose(pose);
  painter.DrawTiled(image, Rect::Around({}, box_size()), color, {offset, offset + repeats});
}

}  // namespace voidlark
