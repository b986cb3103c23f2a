/*
 * Lays the text out in canvas pixels and scales it to world units when drawing or measuring. Both
 * paths go through `layout()`, which keeps its last result and rebuilds it only when the text or a
 * format field differs. Colours, gradient and outline are passed at draw time, so changing them
 * costs no new layout.
 */
#include "platform/render/world_text.h"

#include "platform/render/view.h"

namespace voidlark {

void WorldText::Describe(Type<WorldText>& type) {
  type.Extends<Renderer>();
  type.Field("text", &WorldText::text);
  type.Field("size", &WorldText::size);
  type.Field("bold", &WorldText::bold);
  type.Field("rich", &WorldText::rich);
  type.Field("align", &WorldText::align);
  type.Field("gradient", &WorldText::gradient);
  type.Field("outline", &WorldText::outline);
  type.Field("outline_color", &WorldText::outline_color);
}

const TextLayout& WorldText::layout() const {
  const TextFormat format{.size = size, .bold = bold, .wrap = false, .rich = rich, .align = align};
  if (text != laid_out_text_ || format != laid_out_format_) {
    layout_.Set(text, format);
    laid_out_text_ = text;
    laid_out_format_ = format;
  }
  return layout_;
}

void WorldText::Draw(Painter& painter, const Pose& pose) const {
  painter.SetPose(pose * Pose{.scale = Vec2(1 / kPixelsPerUnit)});
  layout().Draw(painter, {},
                {.color = color, .gradient = gradient, .outline = outline, .outline_color = outline_color});
}

Rect WorldText::BoundsAt(const Pose& pose) const {
  // Text 100 pixels wide that is not centred reaches 100 to one side, so the width is doubled to
  // 200.
  return BoundsOf(pose, layout().size() * Vec2(align == Align::Center ? 1 : 2, 1) / kPixelsPerUnit);
}

}  // namespace voidlark
