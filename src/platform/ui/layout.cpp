/*
 * Places an object's active children in a grid whose column widths and row heights follow the
 * largest child in each. `Arrange` and `ArrangeNow` call each other down the tree, so nested
 * layouts settle before the one around them measures.
 */
#include "platform/ui/layout.h"

#include <numeric>

namespace voidlark {
namespace {

float Span(const std::vector<float>& cells, float spacing) {
  // Three cells of 10 with a spacing of 5 span 40. The unsigned count would wrap below zero if
  // there were no cells.
  return cells.empty() ? 0 : std::accumulate(cells.begin(), cells.end(), spacing * (cells.size() - 1));
}

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Field("flow", &Layout::flow);
  type.Field("columns", &Layout::columns);
  type.Field("spacing", &Layout::spacing);
  type.Field("padding", &Layout::padding);
  type.Field("align", &Layout::align);
  type.Field("fit", &Layout::fit);
}

void Layout::Arrange() {
  items_.clear();
  for (const auto& child : object().child_list()) {
    UiRect* rect = child->active_self() ? child->GetComponent<UiRect>().get() : nullptr;
    if (!rect) continue;
    // A child's own layout may resize it, so this precedes reading its size.
    ArrangeNow(*child);
    items_.push_back({rect, rect->box().size()});
  }

  // A row and a column are grids too.
  const size_t count = items_.size();
  // The outer minimum of 1 keeps the divisions below valid when a row has no children.
  const size_t per_row = std::max<size_t>(flow == Flow::Row ? count : flow == Flow::Grid ? std::max(columns, 1) : 1, 1);
  widths_.assign(std::min(per_row, count), 0);
  // Rounds up: 7 children at 3 per row take 3 rows.
  heights_.assign((count + per_row - 1) / per_row, 0);
  for (size_t i = 0; i < count; ++i) {
    widths_[i % per_row] = std::max(widths_[i % per_row], items_[i].size.x);
    heights_[i / per_row] = std::max(heights_[i / per_row], items_[i].size.y);
  }

  const Vec2 content(Span(widths_, spacing.x), Span(heights_, spacing.y));
  if (const Ref<UiRect> own = GetComponent<UiRect>()) {
    for (int axis : {0, 1}) {
      // The object's own size has to change before its box is read below.
      if (Includes(fit, axis)) own->size[axis] = content[axis] + 2 * padding[axis];
    }
  }

  const Rect box = BoxOf(object());
  // Alignment shares out the spare room: a box of 100 with padding 10 and content 60 has 20 to
  // spare, so a fraction of 0.5 starts the content 20 from the edge.
  const Vec2 corner = box.min + padding + (box.size() - 2.f * padding - content) * align.fraction;
  Vec2 top_left(corner.x, corner.y + content.y);
  for (size_t i = 0; i < count; ++i) {
    const auto [rect, size] = items_[i];
    const Vec2 cell(widths_[i % per_row], heights_[i / per_row]);
    const Vec2 bottom_left = top_left - Vec2(0, cell.y) + (cell - size) * align.fraction;
    // Local positions count from the child's anchored origin and refer to its pivot, hence both
    // corrections.
    rect->object().SetLocalPosition(bottom_left + size * rect->pivot.fraction - rect->OriginWithin(box));
    top_left.x += cell.x + spacing.x;
    // The y axis points up, so each new row starts lower.
    if ((i + 1) % per_row == 0) top_left = {corner.x, top_left.y - cell.y - spacing.y};
  }
}

void ArrangeNow(const SceneObject& object) {
  for (const auto& component : object.components()) {
    if (Widget* widget = ComponentCast<Widget>(*component); widget && widget->enabled()) widget->Arrange();
  }
}

}  // namespace voidlark
