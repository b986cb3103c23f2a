/*
 * Draws pictures into the boxes of canvas elements, cutting them to the fill and tinting them by
 * the element's state. `Image::Draw` first settles picture, tint and box, then picks one way of
 * painting: a radial sector, a plain fill, a nine-slice or a simple picture. `RawImage` draws a
 * texture or a tiled picture instead.
 */
#include "platform/ui/image.h"

#include "platform/render/painter.h"

namespace voidlark {
namespace {

Rect FittedInside(const Rect& box, Vec2 shape) {
  // The tighter direction sets the scale: a 200 by 100 shape in a 100 by 100 box has ratios 0.5
  // and 1, and becomes 100 by 50.
  const Vec2 ratio = box.size() / shape;
  return Rect::Around(box.center(), shape * std::min(ratio.x, ratio.y));
}

/// A fan of one triangle for each eighth of a turn, so that every corner of the box is a corner of the fan.
void DrawSector(Painter& painter, Picture picture, const Rect& box, Color tint, float turns) {
  const auto vertex = [&](Vec2 uv) { return Vertex{box.min + box.size() * uv, uv, tint}; };
  const auto rim = [&](float turn) {
    // Turn 0 points up and growing turns go clockwise. Dividing by the longer component pushes the
    // ray out to the square's edge: at an eighth of a turn both components are equal, which gives
    // the corner (1, 1).
    const Vec2 ray = Direction(90 - 360 * turn);
    return vertex(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  for (float from = 0; from < turns; from += 0.125f) {
    // The last triangle is cut short: 0.3 turns are drawn as two full eighths and one of 0.05.
    const std::array triangle{vertex(Vec2(0.5f)), rim(from), rim(std::min(from + 0.125f, turns))};
    painter.DrawTriangles(picture, triangle);
  }
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Extends<Graphic>();
  type.Field("image", &Image::image);
  type.Field("disabled_image", &Image::disabled_image);
  type.Field("solid", &Image::solid);
  type.Field("keep_aspect", &Image::keep_aspect);
  type.Field("additive", &Image::additive);
  type.Field("fill", &Image::fill);
  type.Field("fill_mode", &Image::fill_mode);
}

void Image::OnLoaded() {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  // A box that stretches along an axis or was given a size keeps what it has.
  if (rect && rect->stretch == Axes::None && rect->size == Vec2(0)) SetNativeSize();
}

void Image::SetNativeSize() {
  if (const Ref<UiRect> rect = GetComponent<UiRect>(); rect && image) rect->size = image.size();
}

void Image::Draw(Painter& painter, const UiElement& element) const {
  const Picture picture = element.dimmed && disabled_image ? disabled_image : image;
  // A picture made for the disabled state is not darkened as well.
  const Color tint = color * element.tint * (element.dimmed && !disabled_image ? kDimmedTint : Color{});
  if (fill <= 0 || tint.a <= 0 || (!picture && !solid)) return;

  painter.SetBlend(additive ? Blend::Additive : Blend::Normal);
  Rect box = keep_aspect && picture ? FittedInside(element.box, picture.size()) : element.box;
  Rect part = Painter::Whole();
  if (fill < 1) {
    if (fill_mode == FillMode::Radial) return DrawSector(painter, picture, box, tint, fill);
    const int axis = fill_mode == FillMode::Horizontal ? 0 : 1;
    // Box and picture part shrink together, so the picture is cut off, not squeezed: at a fill of
    // 0.25 a 200-wide box shows the first quarter in 50.
    box.max[axis] = Lerp(box.min[axis], box.max[axis], fill);
    part.max[axis] = fill;
  }

  if (!picture) {
    painter.Fill(box, tint);
  } else if (picture.sliced()) {
    // The part is not passed on, so a partly filled nine-slice is drawn whole in the shortened
    // box, borders included.
    painter.DrawSliced(picture, box, tint);
  } else {
    painter.Draw(picture, box, tint, part);
  }
}

void RawImage::Describe(Type<RawImage>& type) {
  type.Extends<Graphic>();
  type.Field("image", &RawImage::image);
  type.Field("uv_offset", &RawImage::uv_offset);
  type.Field("uv_size", &RawImage::uv_size);
}

void RawImage::Draw(Painter& painter, const UiElement& element) const {
  // A `uv_size` of 2 along an axis spans two whole pictures.
  const Rect part{uv_offset, uv_offset + uv_size};
  if (texture) {
    painter.Draw(*texture, element.box, color * element.tint, part);
  } else if (image) {
    painter.DrawTiled(image, element.box, color * element.tint, part);
  }
}

}  // namespace voidlark
