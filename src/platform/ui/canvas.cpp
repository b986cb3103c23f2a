#include "platform/ui/canvas.h"

#include "platform/render/view.h"

namespace voidlark {
namespace {

Rect WholeCanvas() { return Rect::Around({}, CanvasSize()); }

void Collect(SceneObject& object, const UiElement& parent, Purpose purpose, std::vector<UiElement>& elements) {
  if (!object.active_self()) return;
  if (const Ref<Canvas> canvas = object.GetComponent<Canvas>(); canvas && !canvas->enabled()) return;

  const Ref<UiRect> rect = object.GetComponent<UiRect>();
  Pose local = object.local_pose();
  local.position += Vec3(rect ? rect->OriginWithin(parent.box) : parent.box.center(), 0);

  UiElement element = parent;
  element.object = &object;
  element.pose = parent.pose * local;
  element.box = rect ? rect->BoxWithin(parent.box) : Rect::Around({}, parent.box.size());
  for (const auto& component : object.components()) {
    const Widget* widget = ComponentCast<Widget>(*component);
    if (!widget || !widget->enabled()) continue;
    widget->Affect(element);
    if (purpose == Purpose::Drawing) widget->Dress(element);
  }
  if (element.tint.a <= 0) return;

  if (HasArea(element.clip)) elements.push_back(element);
  for (const auto& child : object.child_list()) Collect(*child, element, purpose, elements);
}

/// Puts the elements in the order of their canvases, and in the order of the tree within one. Elements are large and
/// come in runs of one order: sorting the runs and moving each element once costs a fraction of sorting elements.
void SortByOrder(std::vector<UiElement>& elements) {
  struct Run {
    int order;
    size_t first, end;
  };
  static std::vector<Run> runs;
  static std::vector<UiElement> sorted;
  runs.clear();
  for (size_t i = 0; i < elements.size(); ++i) {
    if (runs.empty() || runs.back().order != elements[i].order) runs.push_back({elements[i].order, i, i});
    runs.back().end = i + 1;
  }
  // The first index keeps runs of one order in the order of the tree. Both buffers keep their room from frame to
  // frame, where a stable sort asks for one each time.
  std::ranges::sort(runs, {}, [](const Run& run) { return std::pair(run.order, run.first); });
  sorted.clear();
  for (const Run& run : runs) sorted.insert(sorted.end(), elements.begin() + run.first, elements.begin() + run.end);
  // The caller takes the sorted buffer and leaves its own for the next sort.
  elements.swap(sorted);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("order", &Canvas::order);
  type.Field("takes_taps", &Canvas::takes_taps);
}

void Canvas::Affect(UiElement& element) const {
  element.order = order;
  element.clip = WholeCanvas();
  element.takes_taps &= takes_taps;
}

void FadeGroup::Describe(Type<FadeGroup>& type) {
  type.Field("alpha", &FadeGroup::alpha);
  type.Field("interactable", &FadeGroup::interactable);
  type.Field("takes_taps", &FadeGroup::takes_taps);
}

void FadeGroup::Affect(UiElement& element) const {
  element.tint.a *= Clamp01(alpha);
  element.takes_taps &= takes_taps;
}

void CollectElements(Purpose purpose, std::vector<UiElement>& elements) {
  elements.clear();
  for (const Ref<Canvas>& canvas : FindAllOfType<Canvas>()) {
    SceneObject& root = canvas->object();
    const Ref<SceneObject> holder = root.parent();
    if (holder && holder->GetComponentInParent<Canvas>()) continue;
    const UiElement outside{.pose = holder ? CanvasPose(*holder) : Pose{}, .box = ParentBoxOf(root)};
    Collect(root, outside, purpose, elements);
  }
  if (!std::ranges::is_sorted(elements, {}, &UiElement::order)) SortByOrder(elements);
}

}  // namespace voidlark
