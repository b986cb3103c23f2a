/*
 * Wraps an SDL renderer: it uploads textures, switches targets and clips, and gathers triangles
 * until something forces them out. `Add` only stores vertices; `Flush` draws them with the texture
 * and blend mode of the batch. Whatever changes the target or the clip, or reads or presents the
 * result, must therefore flush first. The constructor finds out whether the driver can blend
 * premultiplied colours, and uploads, blending and vertex colours all follow that one answer.
 */
#include "platform/render/device.h"

#include <SDL_opengl.h>
#include <fmt/format.h>

#include <cmath>

#include "platform/render/window.h"

namespace voidlark {
namespace {

constexpr int kLargestPage = 4096;

// The source is added as it is, and what lies below is weakened by the source's alpha. With an
// alpha of 0 this is plain addition.
const SDL_BlendMode kPremultipliedBlend =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp01(value) * 255)); }

// Rounds the edges and not the size, so that boxes which touch still do: 0 to 10.4 and 10.4 to
// 20.8 become 0 to 10 and 10 to 21.
SDL_Rect ToWholePixels(Rect box) {
  const int left = RoundToInt(box.min.x), top = RoundToInt(box.min.y);
  return {left, top, RoundToInt(box.max.x) - left, RoundToInt(box.max.y) - top};
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

}  // namespace

Device::Device(SDL_Window* window, bool synchronise) {
  // SDL tries its drivers in turn; the last one draws in software.
  renderer_ = SDL_CreateRenderer(window, -1, synchronise ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) throw WindowError(fmt::format("cannot draw in the window: {}", SDL_GetError()));
  SDL_GetRendererInfo(renderer_, &info_);
  // Setting the mode is the test: SDL refuses one that the driver cannot do.
  premultiplied_ = SDL_SetRenderDrawBlendMode(renderer_, kPremultipliedBlend) == 0;
}

Device::~Device() { SDL_DestroyRenderer(renderer_); }

int Device::page_size() const {
  const int limit = std::min(info_.max_texture_width, info_.max_texture_height);
  // A driver may report 0 when it states no limit.
  return limit > 0 ? std::min(limit, kLargestPage) : kLargestPage;
}

Vec2 Device::screen_size() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {width, height};
}

SDL_Texture* Device::NewTexture(SDL_TextureAccess access, int width, int height) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, width, height);
  if (!texture) throw WindowError(fmt::format("cannot make a {} by {} texture: {}", width, height, SDL_GetError()));
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

SDL_Texture* Device::Upload(Bitmap bitmap, bool shrinkable) {
  SDL_Texture* texture = NewTexture(SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  Update(texture, 0, 0, std::move(bitmap));
  if (shrinkable) AddMipmaps(texture);
  return texture;
}

void Device::Update(SDL_Texture* texture, int left, int top, Bitmap bitmap) {
  // Must match the blend mode. A red of 200 at alpha 128 is stored as 100.
  if (premultiplied_) {
    for (Pixel& p : bitmap.pixels) {
      p = {uint8_t(p.r * p.a / 255), uint8_t(p.g * p.a / 255), uint8_t(p.b * p.a / 255), p.a};
    }
  }
  const SDL_Rect area{left, top, bitmap.width, bitmap.height};
  SDL_UpdateTexture(texture, &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
}

// SDL has no mipmaps, and without them art that is drawn small sparkles.
void Device::AddMipmaps(SDL_Texture* texture) {
  // The calls below act on the texture bound in OpenGL, so they make sense with that driver only.
  if (std::string_view(info_.name) != "opengl" || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  const auto set = GlFunction<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  const auto generate = GlFunction<void(GLenum)>("glGenerateMipmap");
  if (set && generate && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.6f);  // Keeps art at its usual size crisp.
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    // Made from the pixels as they are now; a later update would leave the smaller levels showing
    // the old ones.
    generate(GL_TEXTURE_2D);
  }
  SDL_GL_UnbindTexture(texture);
}

SDL_Texture* Device::TextureOf(const RenderTexture& texture) const {
  // An expired owner gives null and matches nothing, so a new `RenderTexture` at a dead one's
  // address does not inherit its texture.
  const auto found = std::ranges::find(targets_, &texture, [](const Target& t) { return t.owner.lock().get(); });
  return found == targets_.end() ? nullptr : found->texture;
}

void Device::BeginFrame() {
  draw_calls_ = 0;
  // Until here a texture outlives its owner, so triangles already gathered with it can still be
  // drawn.
  std::erase_if(targets_, [](const Target& target) {
    if (target.owner.expired()) SDL_DestroyTexture(target.texture);
    return target.owner.expired();
  });
}

void Device::BeginTarget(const RenderTexture* texture) {
  // The waiting triangles belong to the old target.
  Flush();
  if (texture && !TextureOf(*texture)) {
    const glm::ivec2 size = texture->size();
    targets_.push_back({texture->weak_from_this(), NewTexture(SDL_TEXTUREACCESS_TARGET, size.x, size.y)});
  }
  SDL_SetRenderTarget(renderer_, texture ? TextureOf(*texture) : nullptr);
  // Clips are in pixels of the old target and mean nothing on the new one.
  clips_.clear();
  ApplyClip();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, texture ? 0 : 255);
  SDL_RenderClear(renderer_);
}

void Device::PushClip(Rect pixels) {
  Flush();
  // The top clip already lies within those below it, so cutting against it is enough. Boxes that
  // do not meet give a negative size, which counts as empty.
  if (!clips_.empty()) pixels = {glm::max(pixels.min, clips_.back().min), glm::min(pixels.max, clips_.back().max)};
  clips_.push_back(pixels);
  ApplyClip();
}

void Device::PopClip() {
  Flush();
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void Device::ApplyClip() {
  const SDL_Rect box = clips_.empty() ? SDL_Rect() : ToWholePixels(clips_.back());
  // To SDL, an empty box means no clipping at all.
  all_clipped_ = !clips_.empty() && SDL_RectEmpty(&box);
  SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&box) ? nullptr : &box);
}

void Device::Add(SDL_Texture* texture, Blend blend, std::span<const Vertex> corners) {
  // `ApplyClip` has switched SDL's clipping off in this case, so shapes have to be dropped here.
  if (all_clipped_) return;
  const bool additive = blend == Blend::Additive;
  const SDL_BlendMode mode = premultiplied_ ? kPremultipliedBlend : additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // Has to come before the two assignments, because `Flush` draws with the old texture and mode.
  if (texture != batch_texture_ || mode != batch_mode_) Flush();
  batch_texture_ = texture;
  batch_mode_ = mode;

  const int first = static_cast<int>(vertices_.size());
  for (const auto& [position, uv, color] : corners) {
    // An additive (1, 0.5, 0) at alpha 0.5 becomes the bytes (128, 64, 0) with alpha 0: it adds
    // its light and hides nothing.
    const float weight = premultiplied_ ? Clamp01(color.a) : 1;
    const float alpha = premultiplied_ && additive ? 0 : color.a;
    // SDL drops a whole batch for one coordinate that rounding left outside 0..1.
    vertices_.push_back({{position.x, position.y},
                         {ToByte(color.r * weight), ToByte(color.g * weight), ToByte(color.b * weight), ToByte(alpha)},
                         {Clamp01(uv.x), Clamp01(uv.y)}});
  }
  // A fan around the first corner: a quad that starts at vertex 8 gives 8, 9, 10 and 8, 10, 11.
  for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
  }
}

void Device::Flush() {
  if (indices_.empty()) return;
  SDL_SetTextureBlendMode(batch_texture_, batch_mode_);
  SDL_RenderGeometry(renderer_, batch_texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++draw_calls_;
  vertices_.clear();
  indices_.clear();
}

Bitmap Device::ReadPixels(Rect pixels, bool keep_alpha) {
  // Otherwise the triangles still waiting would be missing from the picture.
  Flush();
  const SDL_Rect box = ToWholePixels(pixels);
  Bitmap bitmap(box.w, box.h);
  if (SDL_RenderReadPixels(renderer_, &box, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), box.w * sizeof(Pixel)) != 0) {
    throw WindowError(fmt::format("cannot read the screen: {}", SDL_GetError()));
  }
  for (Pixel& p : bitmap.pixels) {
    // What is blended onto nothing is multiplied by its alpha, and added light has none of its own.
    p.a = keep_alpha ? std::max({p.a, p.r, p.g, p.b}) : 255;
    // Undoes the multiplication. Light of (100, 50, 0) with alpha 0 gets alpha 100 and becomes
    // (255, 127, 0). As alpha is at least the largest channel, no result exceeds 255.
    if (p.a > 0) p = {uint8_t(p.r * 255 / p.a), uint8_t(p.g * 255 / p.a), uint8_t(p.b * 255 / p.a), p.a};
  }
  return bitmap;
}

void Device::Present() {
  // The frame's last batch has no later change of texture or clip to push it out.
  Flush();
  SDL_RenderPresent(renderer_);
}

}  // namespace voidlark
