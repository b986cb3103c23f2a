// Where interface objects are. They are measured in canvas pixels, y up, and (0, 0) is the middle of the screen.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

enum class Axes { None, Horizontal, Vertical, Both };

/// Whether the set holds x (0) or y (1).
inline bool Includes(Axes axes, int axis) { return (static_cast<int>(axes) >> axis & 1) != 0; }

/// A point of a box, from (0, 0) at its bottom left to (1, 1). In content, [x, y] or a name: Center, Top, Bottom, Left,
/// Right, TopLeft, TopRight, BottomLeft, BottomRight.
struct Anchor {
  static Anchor FromContent(const Value& value, const Reader& reader);

  Vec2 In(const Rect& box) const { return box.min + box.size() * fraction; }

  Vec2 fraction{0.5f, 0.5f};
};

/// The box of an interface object. Its local position is its anchored position: from the `anchor` in its parent's box
/// to its own `pivot`. An object without one is as large as its parent.
class UiRect final : public Component {
 public:
  static void Describe(Type<UiRect>& type);

  /// Along a stretched axis, what is added to the parent's size.
  Vec2 size{};
  Anchor anchor;
  Anchor pivot;
  Axes stretch = Axes::None;

  /// In the object's own space.
  Rect box() const;
  Rect BoxWithin(const Rect& parent) const;
  /// Where in the parent's space a local position of zero lies.
  Vec2 OriginWithin(const Rect& parent) const;
  /// In the parent's space, leaving scale and rotation aside.
  Rect BoxInParent() const;

  /// How far the bottom left and top right corners lie from the anchor or, if stretched, from the parent's edges.
  Rect offsets() const;
  void SetOffsets(const Rect& offsets);
};

/// The box of any object below a canvas, in its own space.
Rect BoxOf(const SceneObject& object);
Rect ParentBoxOf(const SceneObject& object);

/// The pose on the screen. `SceneObject::pose` knows nothing of anchors, and agrees only where all are centred.
Pose CanvasPose(const SceneObject& object);
Vec2 CanvasPosition(const SceneObject& object);
void SetCanvasPosition(SceneObject& object, Vec2 position);

/// The upright bounds of a box given in a pose's space.
Rect Bounds(const Pose& pose, const Rect& box);
/// What two boxes share; it has no area if they do not meet.
Rect Intersection(const Rect& a, const Rect& b);
inline bool HasArea(const Rect& box) { return box.max.x > box.min.x && box.max.y > box.min.y; }

/// Between canvas points and those of `Input`, which count from the top left, y down.
Vec2 PointerToCanvas(Vec2 point);
Vec2 CanvasToPointer(Vec2 point);

}  // namespace voidlark
