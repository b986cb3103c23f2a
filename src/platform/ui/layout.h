#pragma once

#include "platform/ui/widget.h"

namespace voidlark {

enum class Flow { Row, Column, Grid };

/// Places its active children that have a `UiRect`, in order, left to right and top to bottom. It does so in every
/// frame, so children may come, go and change size; their scale does not count.
class Layout final : public Widget {
 public:
  static void Describe(Type<Layout>& type);

  Flow flow = Flow::Column;
  /// Of a grid.
  int columns = 3;
  Vec2 spacing{};
  /// Kept free on each side.
  Vec2 padding{};
  /// Where the children gather in the box, and each in its cell.
  Anchor align;
  /// Along these axes the box takes the size of its content.
  Axes fit = Axes::None;

  void Arrange() override;

 private:
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  struct Item {
    UiRect* rect;
    Vec2 size;
  };
  // Kept between frames only for their memory.
  std::vector<Item> items_;
  std::vector<float> widths_, heights_;
};

/// Brings an object's layout up to date now, for code that measures what it has just filled.
void ArrangeNow(const SceneObject& object);

}  // namespace voidlark
