#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/render/device.h"
#include "platform/render/shelves.h"

namespace voidlark {

/// Letters rasterised at the sizes in which they reach the screen, on one page that starts afresh when it is full.
class GlyphCache {
 public:
  struct Glyph {
    /// Without a texture for a blank.
    Region region;
    /// In pixels from the pen on the baseline, y up.
    Rect box;
  };

  explicit GlyphCache(Device& device);

  /// The size to rasterise at for a size on the screen: exact for small text and in steps for large, so that text
  /// that grows does not fill the page.
  static int RasterSize(float pixels);
  /// Valid until the next call.
  const Glyph& Get(char32_t code, bool bold, int pixels, int outline);

 private:
  static constexpr int kPageSize = 2048;

  Device& device_;
  SDL_Texture* page_;
  Shelves shelves_{kPageSize};
  std::unordered_map<uint64_t, Glyph> glyphs_;
};

}  // namespace voidlark
