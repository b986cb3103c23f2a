/*
 * Lays out a string once and keeps the result, for both measuring and drawing. `Arrange` and
 * `Draw` reach it through `LaidOut`, which compares the string, format and box with those of the
 * last layout. Colours, gradient and outline are not among them: they are handed over at drawing
 * and can change without a new layout.
 */
#include "platform/ui/text.h"

#include "platform/render/painter.h"

namespace voidlark {
namespace {

constexpr Color kDimmedText{0.53f, 0.57f, 0.7f, 1};
constexpr float kCaretWidth = 3;

}  // namespace

void Text::Describe(Type<Text>& type) {
  type.Extends<Graphic>();
  type.Field("text", &Text::text);
  type.Field("size", &Text::size);
  type.Field("min_size", &Text::min_size);
  type.Field("bold", &Text::bold);
  type.Field("wrap", &Text::wrap);
  type.Field("rich", &Text::rich);
  type.Field("align", &Text::align);
  type.Field("vertical_align", &Text::vertical_align);
  type.Field("letter_spacing", &Text::letter_spacing);
  type.Field("line_spacing", &Text::line_spacing);
  type.Field("gradient", &Text::gradient);
  type.Field("outline", &Text::outline);
  type.Field("outline_color", &Text::outline_color);
  type.Field("fit", &Text::fit);
}

std::string Text::plain_text() const { return rich ? StripTags(text) : text; }

Vec2 Text::TextSize() const { return LaidOut(BoxOf(object()).size()).size(); }

const TextLayout& Text::LaidOut(Vec2 box) const {
  for (int axis : {0, 1}) {
    // The present size of a fitted axis does not count, or what `Arrange` writes there would alter
    // the layout it came from.
    if (Includes(fit, axis)) box[axis] = 0;
  }
  const TextFormat format{.size = size,
                          .min_size = std::min(min_size, size),
                          .bold = bold,
                          .wrap = wrap,
                          .rich = rich,
                          .align = align,
                          .vertical_align = vertical_align,
                          .letter_spacing = letter_spacing,
                          .line_spacing = line_spacing};
  if (cache_.box != box || cache_.format != format || cache_.text != text) {
    cache_.text = text;
    cache_.format = format;
    cache_.box = box;
    cache_.layout.Set(text, format, box);
  }
  return cache_.layout;
}

void Text::Arrange() {
  const Ref<UiRect> rect = GetComponent<UiRect>();
  if (fit == Axes::None || !rect) return;
  // Measured before either axis is written, so both come from the same layout.
  const Vec2 needed = TextSize();
  for (int axis : {0, 1}) {
    if (Includes(fit, axis)) rect->size[axis] = needed[axis];
  }
}

void Text::Draw(Painter& painter, const UiElement& element) const {
  const TextLayout& layout = LaidOut(element.box.size());
  TextPaint paint{color, gradient, outline, outline_color, element.tint};
  if (element.dimmed) {
    paint.color = kDimmedText.WithAlpha(color.a);
    // A gradient left in place would still colour the foot of the dimmed letters.
    paint.gradient.reset();
  }
  layout.Draw(painter, element.box, paint);

  if (caret) {
    Rect bar = layout.Caret(static_cast<int>(text.size()), element.box);
    bar.max.x += kCaretWidth;
    painter.Fill(bar, color * element.tint);
  }
}

}  // namespace voidlark
