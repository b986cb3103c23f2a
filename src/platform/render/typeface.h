#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for a font

namespace voidlark {

/// One weight of the game's typeface, Play. Measures are shares of the font size. For the main thread only.
class Typeface {
 public:
  struct Ink {
    Bitmap bitmap;
    /// Of the bitmap, in pixels from the pen on the baseline, y up.
    Vec2 center;
  };

  /// Throws if the font file cannot be read.
  static Typeface& Get(bool bold);

  float line_height() const { return line_height_; }
  float cap_height() const { return cap_height_; }

  /// The character itself, or a question mark if the typeface lacks it.
  char32_t Shown(char32_t code) const;
  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);
  /// White; with an outline, the band of that many pixels to either side of the letter's edge.
  Ink Rasterise(char32_t code, int pixels, int outline);

 private:
  explicit Typeface(const char* file_name);

  /// One stays at a large size for measuring; the other is resized for each letter that is drawn.
  _TTF_Font* ruler_;
  _TTF_Font* pen_;
  float line_height_, cap_height_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kernings_;
};

}  // namespace voidlark
