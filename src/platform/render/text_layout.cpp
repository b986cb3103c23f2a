/*
 * Turns text into positioned letters and draws them. Setting a text parses it once into letters
 * without tags, then breaks these into lines, again at each smaller size if the text must shrink
 * to fit. Letters keep an unshrunk size and a position within their line; lines keep their width
 * and baseline. The box is needed again for drawing and for carets, because alignment is worked
 * out from these measures at that point.
 */
#include "platform/render/text_layout.h"

#include "platform/render/glyph_cache.h"
#include "platform/render/painter.h"
#include "platform/render/rich_text.h"
#include "platform/render/typeface.h"

namespace voidlark {
namespace {

constexpr float kItalicSlant = 0.2f;
/// Lets a text fit a box that was made from its own measured size.
constexpr float kSlack = 0.01f;

}  // namespace

std::string StripTags(std::string_view text) {
  std::string plain;
  for (RichTextReader reader(text, true); reader.Next();) plain += reader.bytes();
  return plain;
}

void TextLayout::Set(std::string_view text, const TextFormat& format, Vec2 box) {
  format_ = format;
  Parse(text);
  const auto within = [](float length, float limit) { return limit <= 0 || length <= limit + kSlack; };
  // Tries one pixel less each time and ends exactly on the minimum. Going from 28 to 27 makes the
  // shrink factor 27/28, which scales tagged sizes and letter spacing alike. Without a minimum, or
  // with one not below the size, the first pass stands.
  for (float size = format.size;; size = std::max(size - 1, format.min_size)) {
    shrink_ = format.size > 0 ? size / format.size : 1;
    const bool words_whole = BreakLines(format.wrap ? box.x : 0);
    const bool fits = words_whole && within(size_.x, box.x) && within(size_.y, box.y);
    if (fits || format.min_size <= 0 || size <= format.min_size) return;
  }
}

void TextLayout::Parse(std::string_view text) {
  letters_.clear();
  for (RichTextReader reader(text, format_.rich); reader.Next();) {
    const bool bold = format_.bold || reader.bold();
    const char32_t code = reader.code();
    // Line breaks survive for the line breaker. Other control characters, such as tabs, become
    // spaces, and the typeface replaces what it lacks.
    const char32_t shown = code == '\n' ? code : code < ' ' ? U' ' : Typeface::Get(bold).Shown(code);
    letters_.push_back({shown, reader.size().value_or(format_.size), bold, reader.italic(), reader.color()});
  }
}

bool TextLayout::BreakLines(float width) {
  lines_.clear();
  size_ = {};
  bool words_whole = true;
  // Reaching the size itself gives empty text one line, and text that ends in a line break an
  // empty last line, where a caret can stand.
  for (size_t begin = 0; begin <= letters_.size();) {
    size_t end = begin, after_space = begin;
    bool overflows = false;
    for (float pen = 0; end < letters_.size(); ++end) {
      Letter& letter = letters_[end];
      letter.x = pen;
      letter.advance = 0;
      if (letter.code == '\n') break;
      Typeface& typeface = Typeface::Get(letter.bold);
      const float size = letter.size * shrink_;
      // The first letter of a line has no neighbour to its left, so it is not kerned.
      if (end > begin) letter.x += typeface.Kerning(letters_[end - 1].code, letter.code) * size;
      letter.advance = typeface.Advance(letter.code) * size;
      // A space may hang over the edge, so it does not cause a break itself. A letter may, unless
      // it is first in its line: taking at least one letter keeps the loop moving in a box
      // narrower than a letter.
      if (letter.code == ' ') {
        after_space = end + 1;
      } else if (width > 0 && end > begin && letter.x + letter.advance > width + kSlack) {
        overflows = true;
        break;
      }
      pen = letter.x + letter.advance + format_.letter_spacing * shrink_;
    }
    // Goes back to just after the last space, and the letters beyond it get new positions on the
    // next line. With no space in the line the word itself is cut, which tells the caller to try a
    // smaller size.
    if (overflows && after_space > begin) end = after_space;
    if (overflows && after_space == begin) words_whole = false;
    AddLine(begin, end, overflows);
    // A wrapped line hands its end to the next one, while a line break is skipped.
    begin = overflows ? end : end + 1;
  }
  return words_whole;
}

void TextLayout::AddLine(size_t begin, size_t end, bool wrapped) {
  // An empty line has no letters to take a height from, so it uses the font size.
  Line line{begin, end, 0, 0, begin == end ? font_size() : 0};
  for (size_t i = begin; i < end; ++i) {
    const Letter& letter = letters_[i];
    line.size = std::max(line.size, letter.size * shrink_);
    // Spaces at the end of a wrapped line do not count, so they cannot push it off centre.
    // Elsewhere they do, and a caret moves on after a typed space.
    if (letter.code != ' ' || !wrapped) line.width = letter.x + letter.advance;
  }
  // Capitals sit in the middle of their line, so that a caption looks centred on its button.
  const Typeface& typeface = Typeface::Get(format_.bold);
  const float height = line.size * typeface.line_height();
  const float top = size_.y + (lines_.empty() ? 0 : height * (format_.line_spacing - 1));
  // With a height of 36 and capitals of 21, the baseline lies 28.5 below the top, leaving 7.5
  // above and below them.
  line.baseline = top + (height + line.size * typeface.cap_height()) / 2;
  size_ = {std::max(size_.x, line.width), top + height};
  lines_.push_back(line);
}

Vec2 TextLayout::LineStart(const Line& line, Rect box) const {
  // Both enums count in halves of the spare room.
  const Vec2 share(static_cast<int>(format_.align), static_cast<int>(format_.vertical_align));
  // Spare room of 80 insets a line by 0, 40 or 80. Text larger than its box gives a negative inset
  // and spills over.
  const Vec2 inset = (box.size() - Vec2(line.width, size_.y)) * share / 2.f;
  return {box.min.x + inset.x, box.max.y - inset.y - line.baseline};
}

Rect TextLayout::Caret(int index, Rect box) const {
  if (lines_.empty()) return {box.center(), box.center()};
  const size_t at = std::min<size_t>(std::max(index, 0), letters_.size());
  // The last line that begins at or before the index. The first begins at 0, so there is one; an
  // index on a wrap belongs to the later line.
  const Line& line = std::ranges::upper_bound(lines_, at, {}, &Line::begin)[-1];
  const Vec2 foot = LineStart(line, box) + Vec2(at < line.end ? letters_[at].x : line.width, 0);
  return Rect::Around(foot + Vec2(0, line.size * Typeface::Get(format_.bold).cap_height() / 2), {0, line.size});
}

void TextLayout::Draw(Painter& painter, Rect box, const TextPaint& paint) const {
  if (painter.pixel_scale() <= 0 || paint.color.a * paint.tint.a <= 0) return;
  // All outlines go down first, so that no rim covers a neighbouring letter.
  if (paint.outline > 0) DrawLetters(painter, box, paint, paint.outline);
  DrawLetters(painter, box, paint, 0);
}

void TextLayout::DrawLetters(Painter& painter, Rect box, const TextPaint& paint, float outline) const {
  // Carries the paint's alpha once for all colours, which is why the letter colour below is made
  // opaque first.
  const Color fading = paint.tint * Color().WithAlpha(paint.color.a);
  const float cap_height = Typeface::Get(format_.bold).cap_height();
  for (const Line& line : lines_) {
    const Vec2 start = LineStart(line, box);
    for (size_t i = line.begin; i < line.end; ++i) {
      const Letter& letter = letters_[i];
      const float size = letter.size * shrink_;
      if (letter.code == ' ' || size <= 0) continue;

      // Within half a pixel of its raster's size, a letter is sharper unscaled.
      const float wanted = size * painter.pixel_scale();
      const int pixels = GlyphCache::RasterSize(wanted);
      const bool exact = std::abs(wanted - static_cast<float>(pixels)) <= 0.5f;
      const float unit = exact ? 1 / painter.pixel_scale() : size / static_cast<float>(pixels);
      // The rim is counted in raster pixels: an outline of 2 at a unit of 0.5 needs 4.
      const int rim = outline > 0 ? std::max(1, RoundToInt(outline / unit)) : 0;
      const GlyphCache::Glyph& glyph = painter.glyphs().Get(letter.code, letter.bold, pixels, rim);

      const auto color_at = [&](float height) {
        if (outline > 0) return paint.outline_color * fading;
        if (letter.color) return *letter.color * fading;
        const Color top = paint.color.WithAlpha(1);
        return Lerp(paint.gradient.value_or(top), top, height / (line.size * cap_height)) * fading;
      };
      const Rect shape{glyph.box.min * unit, glyph.box.max * unit};
      const Vec2 pen = painter.Snapped(start + Vec2(letter.x, 0));
      const float slant = letter.italic ? kItalicSlant : 0;
      // Slants about the baseline: for a letter from -5 to 20, the foot moves by -1 and the top by
      // 4.
      const Vec2 foot = pen + Vec2(shape.min.y * slant, 0);
      painter.DrawRegion(glyph.region, {foot + shape.min, foot + shape.max}, color_at(shape.max.y),
                         color_at(shape.min.y), Painter::Whole(), shape.size().y * slant);
    }
  }
}

}  // namespace voidlark
