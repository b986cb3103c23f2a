#pragma once

#include "platform/render/atlas.h"
#include "platform/render/device.h"
#include "platform/render/glyph_cache.h"

namespace voidlark {

/// All that a window draws with.
struct Graphics {
  Graphics(SDL_Window* window, bool synchronise) : device(window, synchronise) {}

  Device device;
  Atlas atlas{device};
  GlyphCache glyphs{device};
};

}  // namespace voidlark
