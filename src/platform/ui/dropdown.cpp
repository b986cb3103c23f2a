/*
 * Unfolds a list by copying a template row for each option, and folds it by destroying the copies.
 * A tapped row closes the list and then goes through `SetValue`, so the event fires with the list
 * already closed.
 */
#include "platform/ui/dropdown.h"

#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

namespace voidlark {

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Extends<Control>();
  type.Field("options", &Dropdown::options);
  type.Field("value", &Dropdown::value_);
  type.Field("caption", &Dropdown::caption).Required();
  type.Field("list", &Dropdown::list).Required();
  type.Field("row", &Dropdown::row).Required();
  type.Field("changed", &Dropdown::changed);
  type.Method("Close", &Dropdown::Close);
}

void Dropdown::SetValue(int value) {
  // With no options the upper bound is -1, and taking the maximum last still gives 0.
  value = std::max(0, std::min(value, static_cast<int>(options.size()) - 1));
  if (std::exchange(value_, value) != value) changed(value);
}

void Dropdown::Open() {
  // Closing first clears the rows of an earlier opening, which would otherwise stay beside the new
  // ones.
  Close();
  for (int i = 0; i < std::ssize(options); ++i) {
    const Ref<Toggle> copy = Instantiate(row, {.parent = row->object().parent()});
    // The copy is still inactive here, so the search must include inactive objects.
    copy->object().GetComponentInChildren<Text>(Include::Inactive)->text = options[i];
    copy->SetOnSilently(i == value_);
    copy->click.Subscribe(this, [this, i] {
      Close();
      SetValue(i);
    });
    copy->object().SetActive(true);
    rows_.push_back(copy->object());
  }

  // It unfolds toward the middle of the screen, where there is room.
  if (const Ref<UiRect> rect = list->GetComponent<UiRect>()) {
    // In the upper half the list's top edge hangs from the bottom of its anchor area; in the lower
    // half it is the reverse.
    const bool downward = CanvasPosition(object()).y > 0;
    rect->anchor.fraction.y = downward ? 0 : 1;
    rect->pivot.fraction.y = downward ? 1 : 0;
  }
  list->SetActive(true);
  const Ref<ScrollView> scroll = list->GetComponentInChildren<ScrollView>();
  // The first row maps to 1 and the last to 0: of five rows, index 1 gives 0.75. A single row
  // would divide by zero.
  if (scroll && rows_.size() > 1) scroll->SetNormalizedPosition(1 - value_ / (rows_.size() - 1.f));
}

void Dropdown::Close() {
  list->SetActive(false);
  for (const Ref<SceneObject>& old : std::exchange(rows_, {})) {
    SetActiveIfPresent(old, false);
    Destroy(old);
  }
}

// Looked up afresh each time, so edits to `options` show without an event.
void Dropdown::LateUpdate() { caption->text = value_ >= 0 && value_ < std::ssize(options) ? options[value_] : ""; }

}  // namespace voidlark
