// Text in the game's typeface. Rich text knows <b>, <i>, <size=40> and <color=#ffe680> or <color=red>, each with its
// closing tag; anything else in angle brackets is shown as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace voidlark {

class Painter;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What decides where the letters go. Measures are canvas pixels.
struct TextFormat {
  float size = 28;
  /// Above 0, the text shrinks as far as this to fit its box.
  float min_size = 0;
  bool bold = false;
  bool wrap = true;
  /// Off for what players type: tags are then shown as written.
  bool rich = true;
  Align align = Align::Center;
  VerticalAlign vertical_align = VerticalAlign::Middle;
  float letter_spacing = 0;
  /// A multiple of the typeface's own line height.
  float line_spacing = 1;

  bool operator==(const TextFormat&) const = default;
};

/// What can change without a new layout.
struct TextPaint {
  /// Its alpha fades everything: tagged colours, gradient and outline too.
  Color color;
  /// The colour at the foot of the letters, if they run from `color` into another.
  std::optional<Color> gradient;
  float outline = 0;
  Color outline_color{0, 0, 0, 1};
  /// Multiplies every colour.
  Color tint;
};

/// Text broken into lines and placed in a box. It needs no window; keep it until the text, format or box changes.
class TextLayout {
 public:
  TextLayout() = default;
  /// A side of the box that is 0 sets no limit.
  TextLayout(std::string_view text, const TextFormat& format, Vec2 box = {}) { Set(text, format, box); }
  /// Lays out anew in the memory that it already has.
  void Set(std::string_view text, const TextFormat& format, Vec2 box = {});

  /// What the lines cover, which may be more than the box.
  Vec2 size() const { return size_; }
  int line_count() const { return static_cast<int>(lines_.size()); }
  /// The format's size, or what it shrank to.
  float font_size() const { return format_.size * shrink_; }
  /// A box without width before the character of that index (tags do not count), or after the last: for a caret.
  Rect Caret(int index, Rect box) const;

  /// Aligns the lines in a box of the painter's current pose.
  void Draw(Painter& painter, Rect box, const TextPaint& paint) const;

 private:
  struct Letter {
    char32_t code;
    float size;
    bool bold, italic;
    std::optional<Color> color;
    /// From the start of its line.
    float x = 0, advance = 0;
  };
  struct Line {
    size_t begin, end;
    /// `baseline` counts down from the top of the text.
    float width, baseline, size;
  };

  void Parse(std::string_view text);
  /// Returns whether every word stayed whole.
  bool BreakLines(float width);
  void AddLine(size_t begin, size_t end, bool wrapped);
  Vec2 LineStart(const Line& line, Rect box) const;
  void DrawLetters(Painter& painter, Rect box, const TextPaint& paint, float outline) const;

  TextFormat format_;
  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  Vec2 size_;
  float shrink_ = 1;
};

/// What a reader sees of rich text.
std::string StripTags(std::string_view text);

}  // namespace voidlark
