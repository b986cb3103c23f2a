#pragma once

#include "platform/ui/control.h"

namespace voidlark {

/// Slides its content along one axis within the content's parent, under the finger or the wheel and on unscaled time.
/// Code may also move the content itself. Disabled, the view stands still.
class ScrollView : public Control {
 public:
  static void Describe(Type<ScrollView>& type);

  Ref<UiRect> content;
  bool horizontal = false;
  /// It glides on after a fling.
  bool inertia = true;
  /// It can be pulled past its ends, and springs back.
  bool elastic = true;
  /// Canvas pixels a second.
  float velocity = 0;
  /// The content moved; the value is the normalised position.
  AuthoredEvent<float> scrolled;

  /// 0 shows the bottom or left end and 1 the top or right; it lies beyond while the content is pulled past an end.
  float normalized_position() const;
  /// Stops there, within 0..1.
  void SetNormalizedPosition(float position);
  bool dragging() const { return dragging_; }
  /// Whether it is dragged, or the content moved in the last frame.
  bool moving() const { return dragging_ || moved_; }

 protected:
  /// The content's least and greatest resting position.
  struct Range {
    float low, high;
    float Clamp(float position) const { return std::clamp(position, low, high); }
  };

  int axis() const { return horizontal ? 0 : 1; }
  float position() const { return content->object().local_position()[axis()]; }
  void MoveTo(float position);
  /// Closes in on a position, fast at first, and lands on it.
  void EaseTo(float target, float seconds);

  virtual Range range() const;
  /// Moves the content while no finger does.
  virtual void Coast(float seconds);
  virtual void OnDragEnded() {}
  virtual void OnWheel(float notches);

 private:
  friend class Ui;

  void OnDisable() override;
  void LateUpdate() override;

  // Points are in canvas space.
  void BeginDrag(Vec2 point);
  void Drag(Vec2 point);
  void EndDrag();
  float Along(Vec2 point) const;

  bool dragging_ = false;
  bool moved_ = false;
  /// The content's position minus the finger's, at the start of the drag.
  float grip_ = 0;
  float reported_position_ = 0;
};

}  // namespace voidlark
