#pragma once

#include "platform/render/renderer.h"

namespace voidlark {

/// A box in the world filled with a repeating picture that slides through it: backdrops and flowing beams.
class ScrollingTexture : public Renderer {
 public:
  static void Describe(Type<ScrollingTexture>& type);

  Picture image;
  /// Of the box, in world units; zero for the picture's own.
  Vec2 size;
  /// Where in the picture the box begins, in pictures. As y grows, the picture slides down.
  Vec2 offset;
  /// Added to the offset each second.
  Vec2 speed;
  bool unscaled = false;

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override { return BoundsOf(pose, box_size()); }

 private:
  void Animate() override;
  Vec2 box_size() const;
};

}  // namespace voidlark
