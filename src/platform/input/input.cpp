/*
 * Sorts queued events into frames. `BeginFrame` clears the last frame's record, then hands events
 * from the front of the queue to the matching `Take` until one refuses. That event stays queued
 * and opens the next frame, so order is kept. The pointer, focus and held keys last between frames
 * and live outside `frame_`.
 */
#include "platform/input/input.h"

#include "platform/core/enum_names.h"

namespace voidlark {

std::optional<Key> KeyNamed(std::string_view name) {
  for (int index = 0; index < kKeyCount; ++index) {
    if (EnumName(static_cast<Key>(index)) == name) return static_cast<Key>(index);
  }
  return {};
}

// Leaves `held_` and `held_keys_` alone, so a later release still counts as one.
void Input::Swallow() {
  Frame empty{};
  empty.focus_changed = focus_changed();
  empty.swallowed = true;
  Get().frame_ = empty;
}

void Input::BeginFrame() {
  frame_ = {};
  while (!queue_.empty() && std::visit([this](const auto& event) { return Take(event); }, queue_.front())) {
    queue_.pop_front();
  }
}

bool Input::Take(const Move& move) {
  // A press or release is reported where it happened.
  if (frame_.pressed || frame_.released) return false;
  if (held_) frame_.delta += move.point - pointer_;
  pointer_ = move.point;
  return true;
}

bool Input::Take(const Touch& touch) {
  // A repeated press or release changes nothing and is dropped.
  if (touch.down == held_) return true;
  if (!Take(Move{touch.point})) return false;
  held_ = touch.down;
  (held_ ? frame_.pressed : frame_.released) = true;
  return true;
}

bool Input::Take(const Wheel& wheel) {
  frame_.wheel += wheel.notches;
  return true;
}

bool Input::Take(const Stroke& stroke) {
  const int index = static_cast<int>(stroke.key);
  if (stroke.down) {
    const bool edits = stroke.key < Key::Space;
    // Typing a, Backspace, b at once takes three frames, as text and editing keys refuse each
    // other. A second press of the same key waits too.
    if (frame_.keys[index] || (edits && (frame_.edited || !frame_.text.empty()))) return false;
    frame_.keys[index] = true;
    frame_.edited |= edits;
  }
  held_keys_[index] = stroke.down;
  return true;
}

bool Input::Take(const Text& text) {
  if (frame_.edited) return false;
  frame_.text += text.text;
  return true;
}

bool Input::Take(const Focus& focus) {
  if (focus.focused == focused_) return true;
  if (frame_.focus_changed) return false;
  if (!focus.focused) {
    // If the press came in this same frame, its release can't fit, so the loss of focus waits with
    // it.
    if (!Take(Touch{pointer_, false})) return false;
    held_keys_.reset();
  }
  focused_ = focus.focused;
  frame_.focus_changed = true;
  return true;
}

}  // namespace voidlark
