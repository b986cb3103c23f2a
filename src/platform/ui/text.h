#pragma once

#include <optional>
#include <string>

#include "platform/render/text_layout.h"
#include "platform/ui/widget.h"

namespace voidlark {

/// A label on a canvas. Assign to its fields at any time; it lays itself out again only when they differ.
class Text final : public Graphic {
 public:
  static void Describe(Type<Text>& type);

  std::string text;
  float size = 28;
  /// It shrinks as far as this to fit its box.
  float min_size = 22;
  bool bold = true;
  bool wrap = true;
  /// Off for what players type: tags are then shown as written.
  bool rich = true;
  Align align = Align::Center;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  float letter_spacing = 0;
  float line_spacing = 1;
  /// The colour at the foot of the letters, if they run from `color` into another.
  std::optional<Color> gradient;
  float outline = 0;
  Color outline_color{0.02f, 0.03f, 0.1f, 1};
  /// Along these axes a `Layout` gives the box the size of the text.
  Axes fit = Axes::None;
  /// Draws a caret after the last letter.
  bool caret = false;

  /// What a reader sees: the text without its tags.
  std::string plain_text() const;
  /// What the lines cover in the present box; more than the box if they do not fit.
  Vec2 TextSize() const;

  void Arrange() override;
  void Draw(Painter& painter, const UiElement& element) const override;

 private:
  const TextLayout& LaidOut(Vec2 box) const;

  struct Cache {
    std::string text;
    TextFormat format;
    Vec2 box{-1, -1};
    TextLayout layout;
  };
  mutable Cache cache_;
};

}  // namespace voidlark
