#pragma once

#include "platform/ui/ui_rect.h"

namespace voidlark {

class Painter;

/// One object as it stands on the screen in this frame. Its children begin as copies of it.
struct UiElement {
  SceneObject* object = nullptr;
  Pose pose;
  /// In the space of `pose`.
  Rect box;
  /// In canvas space; nothing shows or takes a tap outside it.
  Rect clip;
  Color tint;
  int order = 0;
  bool takes_taps = true;
  /// Part of a control that cannot be used now.
  bool dimmed = false;

  /// What the screen shows of it, in canvas space.
  Rect VisibleBounds() const { return Intersection(Bounds(pose, box), clip); }
};

/// A component that has a say in how its object appears on a canvas. Only enabled ones are asked.
class Widget : public Component {
 public:
  /// Changes how the object and its descendants show and take taps.
  virtual void Affect(UiElement&) const {}
  /// The same for the eye only: a pressed button shrinks, but its target does not.
  virtual void Dress(UiElement&) const {}
  /// Brings the object's size and its children's places up to date.
  virtual void Arrange() {}
};

/// A widget that draws in its object's box, over what comes before it in the tree.
class Graphic : public Widget {
 public:
  static void Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color);
    type.Field("blocks", &Graphic::blocks);
  }

  Color color;
  /// Keeps taps from whatever lies behind it, however transparent it is.
  bool blocks = false;

  /// The painter has the element's pose and clip.
  virtual void Draw(Painter& painter, const UiElement& element) const = 0;

 protected:
  static constexpr Color kDimmedTint{0.5f, 0.52f, 0.62f, 0.85f};
};

}  // namespace voidlark
