#pragma once

#include <span>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace voidlark {

class GlyphCache;
class RenderTexture;
struct Graphics;
struct Region;

enum class Blend { Normal, Additive };

struct Vertex {
  Vec2 position;
  /// Within the picture: (0, 0) is its bottom left corner and (1, 1) its top right.
  Vec2 uv;
  Color color;
};

/// Draws on the screen or into a render texture, later shapes over earlier ones, in as few batches as it can.
/// Shapes are given in the space of the current pose, y up. For the interface that pose is in canvas pixels from the
/// bottom left corner; under a camera it is in the world.
class Painter {
 public:
  /// Shows the box `view` of the drawing space in the box `pixels` of the device's current target.
  Painter(Graphics& graphics, Rect view, Rect pixels);
  Painter(const Painter&) = delete;
  ~Painter();

  void SetPose(const Pose& pose);
  void SetBlend(Blend blend) { blend_ = blend; }

  /// Hides what falls outside a box (its upright bounds, if the pose is turned) until the matching pop. Clips nest.
  void PushClip(Rect box);
  void PopClip();

  void Fill(Rect box, Color color);
  /// Stretches the `part` of a picture over a box.
  void Draw(Picture picture, Rect box, Color tint = {}, Rect part = Whole());
  void Draw(const RenderTexture& texture, Rect box, Color tint = {}, Rect part = Whole());
  /// Keeps the picture's borders at `border_scale` times their size, or less if the box is too small for them.
  void DrawSliced(Picture picture, Rect box, Color tint = {}, float border_scale = 1);
  /// Repeats a picture over a box. `part` counts in pictures and may reach beyond 0..1.
  void DrawTiled(Picture picture, Rect box, Color tint, Rect part);
  /// The picture's shape in one flat colour.
  void DrawSilhouette(Picture picture, Rect box, Color color);
  /// Three vertices a triangle. Without a picture they are filled with their colours.
  void DrawTriangles(Picture picture, std::span<const Vertex> vertices);

  static Rect Whole() { return {Vec2(0), Vec2(1)}; }

  // For text, which is rasterised to suit the screen.
  /// How many pixels of the target one unit of the current pose covers.
  float pixel_scale() const { return std::max(glm::length(x_axis_), glm::length(y_axis_)); }
  /// The nearest point on a corner of the target's pixels, unless the pose is turned.
  Vec2 Snapped(Vec2 point) const;
  GlyphCache& glyphs() const;
  /// `lean` moves the top edge to the right.
  void DrawRegion(const Region& region, Rect box, Color top, Color bottom, Rect part = Whole(), float lean = 0);

 private:
  Vec2 ToPixels(Vec2 point) const { return origin_ + x_axis_ * point.x + y_axis_ * point.y; }

  Graphics& graphics_;
  Vec2 view_origin_, view_scale_;
  Vec2 origin_, x_axis_, y_axis_;
  Blend blend_ = Blend::Normal;
};

}  // namespace voidlark
