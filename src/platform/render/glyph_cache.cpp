/*
 * Rasterises a letter on first request and afterwards answers from a map. `Get` packs its
 * arguments into a key, takes room from the shelves, uploads the cell and records its region. Map
 * and shelves are emptied together, as entries point into the page.
 */
#include "platform/render/glyph_cache.h"

#include "platform/render/typeface.h"

namespace voidlark {

GlyphCache::GlyphCache(Device& device)
    : device_(device), page_(device.Upload(Bitmap(kPageSize, kPageSize), /*shrinkable=*/false)) {}

int GlyphCache::RasterSize(float pixels) {
  constexpr int kSmallest = 4, kLargest = 256;
  const int step = pixels <= 48 ? 1 : pixels <= 96 ? 4 : 16;
  // 61 goes in steps of 4 to 60; 300 goes in steps of 16 to 304 and is then cut to 256.
  return std::clamp(RoundToInt(pixels / static_cast<float>(step)) * step, kSmallest, kLargest);
}

const GlyphCache::Glyph& GlyphCache::Get(char32_t code, bool bold, int pixels, int outline) {
  outline = std::min(outline, pixels / 2);
  const uint64_t key = uint64_t{code} << 32 | pixels << 16 | outline << 1 | static_cast<int>(bold);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  const Typeface::Ink ink = Typeface::Get(bold).Rasterise(code, pixels, outline);
  if (ink.bitmap.empty()) return glyphs_[key];

  // The quad includes a clear rim for smooth edges; a second one keeps the neighbours out.
  constexpr int kRim = 2;
  Bitmap cell(ink.bitmap.width + 2 * kRim, ink.bitmap.height + 2 * kRim, {255, 255, 255, 0});
  cell.Paste(ink.bitmap, kRim, kRim);
  auto corner = shelves_.Take(cell.width, cell.height);
  if (!corner) {
    // Queued shapes still read the old letters, so they have to be drawn before the page is
    // overwritten.
    device_.Flush();
    glyphs_.clear();
    shelves_ = Shelves(kPageSize);
    corner = shelves_.Take(cell.width, cell.height);
  }
  // Measured before the cell is moved away. A letter 10 pixels wide has a cell of 14 and a quad of
  // 12, which starts one pixel into the cell.
  const Vec2 size(cell.width - kRim, cell.height - kRim);
  device_.Update(page_, corner->x, corner->y, std::move(cell));
  const Vec2 bottom_left = glm::floor(ink.center - size / 2.f + 0.5f);
  return glyphs_[key] = {Region::Of(page_, Vec2(kPageSize), *corner + kRim / 2, size),
                         {bottom_left, bottom_left + size}};
}

}  // namespace voidlark
