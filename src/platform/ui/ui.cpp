/*
 * Turns one pointer and the wheel into presses, holds, taps and scrolls, and paints the collected
 * interface elements. HandleInput runs Press, Hold and Release in that order, so a touch that
 * begins and ends in one frame still passes through all three. A press remembers both the object
 * touched and the control around it. Once the finger strays past the threshold, a scroll view may
 * take the press over, and LetGo drops the control so that no tap follows.
 */
#include "platform/ui/ui.h"

#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/render/view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_input.h"

namespace voidlark {
namespace {

/// A finger that strays this far scrolls instead of tapping; canvas pixels.
constexpr float kDragThreshold = 14;
/// Text, glows and outlines may reach this far out of their box.
constexpr float kCullingMargin = 64;

/// The innermost usable view that scrolls along the drag, or failing that the innermost of all.
Ref<ScrollView> ViewToDrag(const SceneObject& touched, Vec2 drag) {
  // A drag of (-20, 5) is sideways, since 20 > 5; equal shares count as vertical.
  const bool sideways = std::abs(drag.x) > std::abs(drag.y);
  Ref<ScrollView> innermost;
  for (Ref<ScrollView> view = touched.GetComponentInParent<ScrollView>(); view;
       view = EnclosingScrollView(view->object())) {
    if (!view->usable()) continue;
    if (view->horizontal == sideways) return view;
    if (!innermost) innermost = view;
  }
  return innermost;
}

}  // namespace

bool Ui::PointerOverUi() { return static_cast<bool>(TapTargetAt(Input::pointer())); }

void Ui::Play(AudioClip clip) {
  if (!clip) return;
  if (!speaker_) {
    const Ref<SceneObject> holder = SceneObject::Create("InterfaceSounds");
    KeepAcrossLoads(*holder);
    speaker_ = holder->AddComponent<AudioSource>();
  }
  speaker_->PlayOneShot(clip, sound_volume());
}

void Ui::GiveKeyboard(Ref<TextInput> input) {
  // The new owner is stored before the old one ends its editing, so code that runs from there
  // already finds the change. Null just takes the keyboard away.
  const Ref<TextInput> previous = std::exchange(keyboard_owner_, input);
  if (previous && previous != input) previous->EndEditing();
}

void Ui::Rehearse() {
  std::vector<UiElement> elements;
  // The list is thrown away; the walk itself is what is wanted.
  CollectElements(Purpose::Pointing, elements);
}

void Ui::HandleInput() {
  const Vec2 point = PointerToCanvas(Input::pointer());
  if (!Input::touching()) press_taken_ = false;
  if (Input::pointer_pressed()) Press(point);
  if (Input::pointer_held()) Hold(point);
  // Losing the focus lifts the finger too, but the player chose nothing.
  if (Input::pointer_released()) Release(point, Input::focused() || !Input::focus_changed());

  if (Input::wheel() == 0) return;
  const Ref<SceneObject> target = TapTargetAt(Input::pointer());
  // The wheel counts as a vertical drag, so a horizontal view gets it only if no usable vertical
  // one encloses the target.
  const Ref<ScrollView> view = target ? ViewToDrag(*target, {0, 1}) : nullptr;
  if (view && !view->dragging()) view->OnWheel(Input::wheel());
}

void Ui::Press(Vec2 point) {
  touched_ = TapTargetAt(Input::pointer());
  touched_at_ = point;
  press_taken_ = static_cast<bool>(touched_);
  const Ref<Control> control = touched_ ? touched_->GetComponentInParent<Control>() : nullptr;
  if (const Ref<ScrollView> view = touched_ ? touched_->GetComponentInParent<ScrollView>() : nullptr)
    view->velocity = 0;
  // A press anywhere but on the input that owns the keyboard, empty space included, ends its
  // editing.
  if (control != Ref<Control>(keyboard_owner_)) GiveKeyboard(nullptr);
  if (!control || !control->active_and_enabled()) return;

  // An unusable control is remembered too, but without its own `pressed_` flag; Release tells a
  // refusal by that.
  pressed_ = control;
  if (!control->usable()) return;
  control->pressed_ = true;
  Play(control->sound);
  control->OnPress();
}

void Ui::Hold(Vec2 point) {
  const bool holds_control = pressed_ && pressed_->pressed_ && pressed_->usable();
  if (holds_control) pressed_->OnHold(CanvasPose(pressed_->object()).Unapply(point));
  // `pressed_` is tested again because OnHold may have cleared it. A control that keeps drags
  // never yields to a scroll view.
  if (holds_control && pressed_ && pressed_->keeps_drags()) return;

  if (touched_ && glm::distance(point, touched_at_) > kDragThreshold) {
    // `touched_` is emptied even if no view is found, so a press has one chance to become a drag;
    // failing that, the control stays pressed.
    dragged_ = ViewToDrag(*std::exchange(touched_, {}), point - touched_at_);
    if (dragged_) {
      dragged_->BeginDrag(touched_at_);
      LetGo();
    }
  }
  if (dragged_ && dragged_->dragging()) dragged_->Drag(point);
}

void Ui::Release(Vec2 point, bool may_tap) {
  touched_ = nullptr;
  if (const Ref<ScrollView> view = std::exchange(dragged_, {})) view->EndDrag();

  // Read before LetGo, which clears the flag.
  const bool accepted = pressed_ && pressed_->pressed_;
  const Ref<Control> control = LetGo();
  if (!may_tap || !control || ControlAt(CanvasToPointer(point)) != control) return;
  if (accepted && control->usable()) {
    control->OnTap();
  } else if (!accepted && control->enabled()) {
    Play(control->refusal_sound);
    control->refused();
  }
}

Ref<Control> Ui::LetGo() {
  // `pressed_` is emptied before OnRelease runs, and OnRelease is called only for a control that
  // accepted the press.
  const Ref<Control> control = std::exchange(pressed_, {});
  if (control && std::exchange(control->pressed_, false)) {
    control->released_at_ = Time::precise_unscaled_now();
    control->OnRelease();
  }
  return control;
}

void Ui::Draw(Painter& painter) {
  CollectElements(Purpose::Drawing, drawn_);
  // Canvas points count from the middle of the screen and the painter's from the bottom left, so
  // half the canvas is added.
  const Pose middle{.position = Vec3(CanvasSize() / 2.f, 0)};
  std::optional<Rect> clip;
  for (const UiElement& element : drawn_) {
    const Rect bounds = Bounds(element.pose, element.box);
    if (!Rect{bounds.min - kCullingMargin, bounds.max + kCullingMargin}.Overlaps(element.clip)) continue;

    for (const auto& component : element.object->components()) {
      const Graphic* graphic = ComponentCast<Graphic>(*component);
      if (!graphic || !graphic->enabled()) continue;
      // A new clip ends a batch, so neighbours share theirs.
      if (!clip || clip->min != element.clip.min || clip->max != element.clip.max) {
        if (clip) painter.PopClip();
        clip = element.clip;
        // The clip is in canvas space, so it must be pushed under this pose and not under an
        // element's.
        painter.SetPose(middle);
        painter.PushClip(*clip);
      }
      painter.SetPose(middle * element.pose);
      painter.SetBlend(Blend::Normal);
      graphic->Draw(painter, element);
    }
  }
  if (clip) painter.PopClip();
}

}  // namespace voidlark
