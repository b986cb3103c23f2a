// The controls that a single tap works.
#pragma once

#include "platform/ui/control.h"

namespace voidlark {

/// Something to tap, or to hold. In code: `button->click.Subscribe(this, &Victory::OnClick_Back)`.
class Button final : public Control {
 public:
  static void Describe(Type<Button>& type);

  AuthoredEvent<> click;
  /// The finger came down on it, and lifted again, wherever that was.
  AuthoredEvent<> down, up;

  /// If set, a tap calls this instead, which may ask a price before it goes on to `Click`.
  std::function<void()> gate;

  /// Runs the click's calls, whatever the button's state.
  void Click() { click(); }

 private:
  void OnPress() override { down(); }
  void OnRelease() override { up(); }
  void OnTap() override { gate ? gate() : click(); }
};

/// A switch or, if `exclusive`, one tab of a row.
class Toggle final : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  /// Switching it on switches off the exclusive toggles beside it, and a tap never switches it off.
  bool exclusive = false;
  /// Active while it is on.
  Ref<SceneObject> mark;
  AuthoredEvent<bool> changed;
  /// After each tap, and after `changed`.
  AuthoredEvent<> click;

  bool on() const { return on_; }
  /// Fires `changed` if that is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);

 private:
  void OnLoaded() override { SetActiveIfPresent(mark, on_); }
  void OnTap() override;
  void Switch(bool on, bool notify);

  bool on_ = false;
};

}  // namespace voidlark
