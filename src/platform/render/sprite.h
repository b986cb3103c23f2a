#pragma once

#include "platform/render/renderer.h"

namespace voidlark {

/// A picture in the world, centred on its object.
class Sprite : public Renderer {
 public:
  static void Describe(Type<Sprite>& type);

  Picture image;
  bool flip_x = false;
  bool flip_y = false;
  /// Stretches the picture to this many world units, keeping a nine-slice's borders. A side of 0 is the picture's own.
  Vec2 size;

  /// Turns it white for a moment, as when it is hit.
  void Flash() { FlashBy(1); }
  /// Flashes the sprites of an object and its active descendants, apart from additive ones. `strength` is 0..1.
  static void FlashAll(const SceneObject& object, float strength = 1);

  /// In world units, before the object's scale.
  Vec2 drawn_size() const;

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override { return BoundsOf(pose, drawn_size()); }

 private:
  void FlashBy(float strength);

  double flashed_at_ = -1;
  float flash_strength_ = 1;
};

}  // namespace voidlark
