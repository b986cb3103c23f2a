#pragma once

#include "platform/render/painter.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Base of everything that cameras see. Disable one to hide it. Higher orders are drawn on top; within an order,
/// smaller z, and then whatever was made later, such as a child over its parent.
class Renderer : public Component {
 public:
  static void Describe(Type<Renderer>& type);
  Renderer();
  ~Renderer() override;

  Color color;
  /// Adds its light to what is behind it.
  bool additive = false;
  int order = 0;

  /// Whether it is shown and within the main camera's view. The answer is the same without a window.
  bool visible() const;
  /// An upright box around it, in the world.
  Rect bounds() const { return BoundsAt(object().pose()); }

  /// `pose` is where its object is. The painter comes set to the world's space and the right blend.
  virtual void Draw(Painter& painter, const Pose& pose) const = 0;
  virtual Rect BoundsAt(const Pose& pose) const = 0;

  /// Those that are active and enabled.
  static const Chain<Renderer>& Shown();
  /// Counts up as renderers are made.
  uint64_t serial() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// The upright bounds of a box around the pose's origin.
  static Rect BoundsOf(const Pose& pose, Vec2 size);

 private:
  const uint64_t serial_;
  Chain<Renderer>::Link link_;
};

}  // namespace voidlark
