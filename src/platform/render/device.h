#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/painter.h"
#include "platform/render/render_texture.h"

namespace voidlark {

/// A part of a texture. `uv.min` is the picture's bottom left corner and `uv.max` its top right.
struct Region {
  SDL_Texture* texture = nullptr;
  Rect uv;

  /// From a box of pixels, counted from the texture's top left.
  static Region Of(SDL_Texture* texture, Vec2 texture_size, Vec2 corner, Vec2 size) {
    return {texture, {(corner + Vec2(0, size.y)) / texture_size, (corner + Vec2(size.x, 0)) / texture_size}};
  }
  Vec2 At(Vec2 point) const { return uv.min + uv.size() * point; }
};

/// The graphics card, or the software that stands in for one: it keeps textures and gathers triangles into batches.
/// Positions are pixels of the current target, from its top left.
///
/// Where it can, it works with colours multiplied by their alpha. An additive shape is then just one with no alpha,
/// and so shares a batch with normal ones.
class Device {
 public:
  /// Throws a `WindowError`.
  Device(SDL_Window* window, bool synchronise);
  Device(const Device&) = delete;
  ~Device();

  bool synchronised() const { return info_.flags & SDL_RENDERER_PRESENTVSYNC; }
  /// The longest side that a texture should have.
  int page_size() const;
  Vec2 screen_size() const;

  /// Textures last as long as the device. A `shrinkable` one stays smooth at a quarter of its size, and must not be
  /// updated.
  SDL_Texture* Upload(Bitmap bitmap, bool shrinkable);
  void Update(SDL_Texture* texture, int left, int top, Bitmap bitmap);
  /// Null until it has been drawn into.
  SDL_Texture* TextureOf(const RenderTexture& texture) const;

  void BeginFrame();
  /// Clears a texture, or the screen for null, and draws there from now on.
  void BeginTarget(const RenderTexture* texture);
  void PushClip(Rect pixels);
  void PopClip();

  /// The corners of a triangle, or of a quad in order around it.
  void Add(SDL_Texture* texture, Blend blend, std::span<const Vertex> corners);
  void Flush();
  int draw_calls() const { return draw_calls_; }

  /// Opaque, unless `keep_alpha`.
  Bitmap ReadPixels(Rect pixels, bool keep_alpha = false);
  void Present();

 private:
  struct Target {
    std::weak_ptr<const RenderTexture> owner;
    SDL_Texture* texture;
  };

  SDL_Texture* NewTexture(SDL_TextureAccess access, int width, int height);
  void AddMipmaps(SDL_Texture* texture);
  void ApplyClip();

  SDL_Renderer* renderer_ = nullptr;
  SDL_RendererInfo info_{};
  bool premultiplied_ = false;
  std::vector<Target> targets_;
  std::vector<Rect> clips_;
  bool all_clipped_ = false;

  SDL_Texture* batch_texture_ = nullptr;
  SDL_BlendMode batch_mode_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int draw_calls_ = 0;
};

}  // namespace voidlark
