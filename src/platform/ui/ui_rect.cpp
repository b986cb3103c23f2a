/*
 * Works out where interface objects lie by climbing from an object to its parents. A box asks for
 * its parent's box when it needs one, until an unstretched rect or the canvas itself ends the
 * climb. CanvasPose chains the local poses in the same way and adds the anchor's origin at each
 * level. Nothing is cached here, so a change to a parent shows in the next call.
 */
#include "platform/ui/ui_rect.h"

#include "platform/render/view.h"

namespace voidlark {
namespace {

/// In rows from the bottom.
enum class NamedAnchor { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

Vec2 OriginOf(const SceneObject& object) {
  const Rect parent = ParentBoxOf(object);
  const Ref<UiRect> rect = object.GetComponent<UiRect>();
  return rect ? rect->OriginWithin(parent) : parent.center();
}

Pose ParentPose(const SceneObject& object) { return object.parent() ? CanvasPose(*object.parent()) : Pose{}; }

}  // namespace

Anchor Anchor::FromContent(const Value& value, const Reader& reader) {
  if (value.is_list()) return {reader.Read<Vec2>(value)};
  const int index = static_cast<int>(reader.Read<NamedAnchor>(value));
  // TopLeft is 6: 6 % 3 = 0 and 6 / 3 = 2, halved to (0, 1). The order of the enum must therefore
  // stay.
  return {Vec2(index % 3, index / 3) / 2.f};
}

void UiRect::Describe(Type<UiRect>& type) {
  type.Field("size", &UiRect::size);
  type.Field("anchor", &UiRect::anchor);
  type.Field("pivot", &UiRect::pivot);
  type.Field("stretch", &UiRect::stretch);
}

// An unstretched box does not depend on the parent, so the climb is spared.
Rect UiRect::box() const { return BoxWithin(stretch == Axes::None ? Rect{} : ParentBoxOf(object())); }

Rect UiRect::BoxWithin(const Rect& parent) const {
  Vec2 full = size;
  for (int axis : {0, 1}) {
    // A size of -40 in a parent 300 wide gives 260.
    if (Includes(stretch, axis)) full[axis] += parent.size()[axis];
  }
  // The pivot is the zero of the object's own space: 100 wide with a pivot of 0.25 runs from -25
  // to 75.
  return {-pivot.fraction * full, (1.f - pivot.fraction) * full};
}

Vec2 UiRect::OriginWithin(const Rect& parent) const {
  Vec2 origin = anchor.In(parent);
  for (int axis : {0, 1}) {
    // With the pivot's share of the parent as origin, a size and position of zero cover the parent
    // exactly.
    if (Includes(stretch, axis)) origin[axis] = pivot.In(parent)[axis];
  }
  return origin;
}

Rect UiRect::BoxInParent() const {
  const Rect parent = ParentBoxOf(object());
  const Rect own = BoxWithin(parent);
  const Vec2 position = OriginWithin(parent) + Vec2(object().local_position());
  return {own.min + position, own.max + position};
}

Rect UiRect::offsets() const {
  const Vec2 corner = Vec2(object().local_position()) - pivot.fraction * size;
  return {corner, corner + size};
}

// Undoes offsets(): corners (10, 20) and (110, 60) with a centred pivot give size (100, 40) and
// position (60, 40).
void UiRect::SetOffsets(const Rect& offsets) {
  size = offsets.size();
  object().SetLocalPosition(pivot.In(offsets));
}

Rect BoxOf(const SceneObject& object) {
  const Ref<UiRect> rect = object.GetComponent<UiRect>();
  return rect ? rect->box() : Rect::Around({}, ParentBoxOf(object).size());
}

Rect ParentBoxOf(const SceneObject& object) {
  return object.parent() ? BoxOf(*object.parent()) : Rect::Around({}, CanvasSize());
}

Pose CanvasPose(const SceneObject& object) {
  Pose local = object.local_pose();
  local.position += Vec3(OriginOf(object), 0);
  return ParentPose(object) * local;
}

Vec2 CanvasPosition(const SceneObject& object) { return CanvasPose(object).position; }

void SetCanvasPosition(SceneObject& object, Vec2 position) {
  // The reverse of CanvasPose: into the parent's space first, then back by the origin.
  object.SetLocalPosition(ParentPose(object).Unapply(position) - OriginOf(object));
}

Rect Bounds(const Pose& pose, const Rect& box) {
  // Starts from a real corner, as an empty rectangle would pull (0, 0) into the bounds. A turned
  // box needs all four corners.
  Rect bounds{pose.Apply(box.min), pose.Apply(box.min)};
  for (const Vec2& corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
    const Vec2 point = pose.Apply(corner);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

Vec2 PointerToCanvas(Vec2 point) { return {point.x - kCanvasWidth / 2, kCanvasHeight / 2 - point.y}; }
Vec2 CanvasToPointer(Vec2 point) { return {point.x + kCanvasWidth / 2, kCanvasHeight / 2 - point.y}; }

}  // namespace voidlark
