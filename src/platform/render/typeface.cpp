/*
 * Measures and rasterises letters with SDL_ttf. Each weight opens its file twice: one font keeps a
 * fixed large size and gives measures as shares of the font size, the other is resized for every
 * raster. Advances and kernings are looked up once and then kept in maps.
 */
#include "platform/render/typeface.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include "platform/core/paths.h"

namespace voidlark {
namespace {

// An advance of 560 at this size is a share of 0.56, or 14 pixels at a font size of 25.
constexpr int kRulerPixels = 1000;

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;

  Metrics(TTF_Font* font, char32_t code) { TTF_GlyphMetrics32(font, code, &left, &right, &bottom, &top, &advance); }
};

TTF_Font* Open(const char* file_name, int hinting) {
  const std::filesystem::path file = AssetFolder() / "fonts" / file_name;
  TTF_Font* font = TTF_Init() == 0 ? TTF_OpenFont(file.c_str(), kRulerPixels) : nullptr;
  if (!font) throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), SDL_GetError()));
  TTF_SetFontHinting(font, hinting);
  return font;
}

float Share(int ruler_pixels) { return static_cast<float>(ruler_pixels) / kRulerPixels; }

}  // namespace

Typeface::Typeface(const char* file_name)
    : ruler_(Open(file_name, TTF_HINTING_NONE)),
      pen_(Open(file_name, TTF_HINTING_LIGHT)),
      line_height_(Share(TTF_FontLineSkip(ruler_))),
      cap_height_(Share(Metrics(ruler_, 'H').top)) {}

Typeface& Typeface::Get(bool bold) {
  // Both weights are opened on the first call, whichever is asked for.
  static Typeface weights[] = {Typeface("Play-Regular.ttf"), Typeface("Play-Bold.ttf")};
  return weights[bold];
}

char32_t Typeface::Shown(char32_t code) const { return TTF_GlyphIsProvided32(ruler_, code) ? code : U'?'; }

float Typeface::Advance(char32_t code) {
  const auto [entry, is_new] = advances_.try_emplace(code);
  if (is_new) entry->second = Share(Metrics(ruler_, code).advance);
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits, so a pair and its reverse have separate entries.
  const auto [entry, is_new] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (is_new) entry->second = Share(TTF_GetFontKerningSizeGlyphs32(ruler_, left, right));
  return entry->second;
}

Typeface::Ink Typeface::Rasterise(char32_t code, int pixels, int outline) {
  TTF_SetFontSize(pen_, pixels);
  // Clears the outline of the previous call before measuring, so that the centre is that of the
  // plain letter. A box from 2 to 18 across and -4 to 16 up has its centre at (10, 6).
  TTF_SetFontOutline(pen_, 0);
  const Metrics box(pen_, code);
  TTF_SetFontOutline(pen_, outline);
  return {Bitmap::Take(TTF_RenderGlyph32_Blended(pen_, code, {255, 255, 255, 255})).Trimmed(),
          Vec2(box.left + box.right, box.bottom + box.top) / 2.f};
}

}  // namespace voidlark
