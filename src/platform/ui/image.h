#pragma once

#include <memory>

#include "platform/render/picture.h"
#include "platform/ui/widget.h"

namespace voidlark {

class RenderTexture;

/// From the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };

/// A picture on a canvas. A nine-slice keeps its borders; a box authored without a size takes the picture's.
class Image final : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Picture image;
  /// Shown instead while its control is not interactable. Without one the picture is darkened.
  Picture disabled_image;
  /// Fills the box with `color` while there is no picture.
  bool solid = false;
  /// Fits the picture inside the box without distorting it.
  bool keep_aspect = false;
  bool additive = false;
  /// How much of it shows, 0..1.
  float fill = 1;
  FillMode fill_mode = FillMode::Horizontal;

  /// Gives the box the picture's own size.
  void SetNativeSize();

  void Draw(Painter& painter, const UiElement& element) const override;

 private:
  void OnLoaded() override;
};

/// Shows what a camera drew, or else a picture that can be repeated and scrolled.
class RawImage final : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  std::shared_ptr<RenderTexture> texture;
  Picture image;
  /// The part that fills the box, counted in whole pictures.
  Vec2 uv_offset{};
  Vec2 uv_size{1, 1};

  void Draw(Painter& painter, const UiElement& element) const override;
};

}  // namespace voidlark
