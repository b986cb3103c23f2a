/*
 * Answers what can be seen and tapped from the list that `CollectElements` fills from the back to
 * the front, gathered anew for each search. A tap searches it from the front for one hit, while
 * the lists of texts and controls keep its order. Points come in as pointer coordinates and are
 * turned into canvas ones before they meet an element.
 */
#include "platform/ui/queries.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

std::vector<UiElement> Elements() {
  std::vector<UiElement> elements;
  CollectElements(Purpose::Pointing, elements);
  return elements;
}

bool Covers(const UiElement& element, Vec2 point) {
  // A pose with a zero scale cannot be undone, so it is ruled out before `Unapply`. The clip is
  // tested on the canvas, the box in the element's own space.
  return element.pose.scale.x * element.pose.scale.y != 0 && element.clip.Contains(point) &&
         element.box.Contains(element.pose.Unapply(point));
}

bool TakesTaps(const SceneObject& object) {
  const Ref<Graphic> graphic = object.GetComponent<Graphic>();
  // A graphic that is switched off lets taps through, even if the object also has a control.
  if (graphic && !graphic->enabled()) return false;
  return object.GetComponent<Control>() || (graphic && graphic->blocks);
}

template <class T>
std::vector<Ref<T>> Visible(Scrolled scrolled, bool (*shows)(const T&, const UiElement&)) {
  std::vector<Ref<T>> found;
  for (const UiElement& element : Elements()) {
    const Ref<T> component = element.object->GetComponent<T>();
    if (!component || !shows(*component, element)) continue;
    const bool reachable = scrolled == Scrolled::Anywhere && EnclosingScrollView(*element.object);
    if (reachable || HasArea(element.VisibleBounds())) found.push_back(component);
  }
  return found;
}

}  // namespace

Ref<SceneObject> TapTargetAt(Vec2 point) {
  const std::vector<UiElement> elements = Elements();
  const auto hit = std::find_if(elements.rbegin(), elements.rend(), [&](const UiElement& element) {
    return element.takes_taps && Covers(element, PointerToCanvas(point)) && TakesTaps(*element.object);
  });
  return hit == elements.rend() ? nullptr : hit->object;
}

Ref<Control> ControlAt(Vec2 point) {
  const Ref<SceneObject> target = TapTargetAt(point);
  // The hit may be a blocking picture inside a button, so the control is looked for upwards. A
  // blocker with none above it gives nothing, and controls behind it are not tried.
  return target ? target->GetComponentInParent<Control>() : nullptr;
}

Rect ScreenRect(const SceneObject& object) {
  const Rect bounds = Bounds(CanvasPose(object), BoxOf(object));
  // Only the centre is converted, since turning the y axis over would swap the lower and upper
  // corners.
  return Rect::Around(CanvasToPointer(bounds.center()), bounds.size());
}

Ref<ScrollView> EnclosingScrollView(const SceneObject& object) {
  return object.parent() ? object.parent()->GetComponentInParent<ScrollView>() : nullptr;
}

std::vector<Ref<Text>> VisibleTexts(Scrolled scrolled) {
  return Visible<Text>(scrolled, [](const Text& text, const UiElement&) {
    return text.enabled() && text.color.a > 0 && !text.text.empty();
  });
}

std::vector<Ref<Control>> VisibleControls(Scrolled scrolled) {
  return Visible<Control>(scrolled, [](const Control&, const UiElement& element) { return element.takes_taps; });
}

std::string CaptionOf(const Control& control) {
  for (const Ref<Text>& text : control.object().GetComponentsInChildren<Text>()) {
    if (text->enabled() && !text->text.empty()) return text->plain_text();
  }
  return {};
}

}  // namespace voidlark
