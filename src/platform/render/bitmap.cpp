/*
 * Carries pixels between image files and memory by way of SDL surfaces, and makes the edits that
 * packing and drawing need. Reading ends in `Take`, which brings a surface to the one pixel layout
 * that the rest works with. The edits read through `at`, which checks no bounds, so each keeps its
 * own coordinates inside.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace voidlark {

Bitmap Bitmap::Take(SDL_Surface* surface) {
  SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (!converted) return {};
  Bitmap bitmap(converted->w, converted->h);
  // At four bytes a pixel the converted rows have no padding, so one copy takes them all.
  std::copy_n(static_cast<const Pixel*>(converted->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
  SDL_FreeSurface(converted);
  return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& file) { return Take(IMG_Load(file.c_str())); }

void Bitmap::Save(const std::filesystem::path& file) const {
  // The surface only borrows the pixels, and saving does not change them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                            width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int margin) {
  for (int y = -margin; y < source.height + margin; ++y) {
    const Pixel* row = &source.at(0, std::clamp(y, 0, source.height - 1));
    // Each fill or copy returns where the next one starts. With a margin of 1, the row abc becomes
    // aabcc.
    Pixel* out = std::fill_n(&at(left - margin, top + y), margin, row[0]);
    std::fill_n(std::copy_n(row, source.width, out), margin, row[source.width - 1]);
  }
}

Bitmap Bitmap::Trimmed() const {
  // The limits start inside out, so `right` stays at -1 if no pixel is visible.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (at(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {};
  Bitmap trimmed(right - left + 1, bottom - top + 1);
  for (int y = 0; y < trimmed.height; ++y) std::copy_n(&at(left, top + y), trimmed.width, &trimmed.at(0, y));
  return trimmed;
}

Bitmap Bitmap::Silhouette() const {
  // Odd sizes round up: a width of 5 gives 3, and the last column reads column 4 twice.
  Bitmap shape((width + 1) / 2, (height + 1) / 2, {255, 255, 255, 0});
  for (int y = 0; y < shape.height; ++y) {
    const int upper = 2 * y, lower = std::min(upper + 1, height - 1);
    for (int x = 0; x < shape.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, width - 1);
      shape.at(x, y).a = (at(left, upper).a + at(right, upper).a + at(left, lower).a + at(right, lower).a) / 4;
    }
  }
  return shape;
}

}  // namespace voidlark
