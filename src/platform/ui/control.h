#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/content/bindings.h"
#include "platform/ui/widget.h"

namespace voidlark {

/// A widget that answers the finger, anywhere in its box and on any descendant that `blocks`. Four states are apart:
///
///     inactive           gone
///     disabled           looks as ever, swallows taps and does nothing
///     not interactable   looks grey and refuses taps audibly
///     image disabled     works, but its own box lets taps through
class Control : public Widget {
 public:
  static void Describe(Type<Control>& type);

  bool interactable = true;
  /// Off for controls that show by other means that they are not interactable.
  bool dims = true;
  /// Its size while the finger is on it.
  float press_scale = 1;
  AudioClip sound;
  AudioClip refusal_sound;
  /// It was tapped while not interactable: the moment to say why.
  AuthoredEvent<> refused;

  void SetInteractable(bool value) { interactable = value; }
  /// Active, enabled and interactable, and in no group that is not.
  bool usable() const;

  void Dress(UiElement& element) const override;

 protected:
  /// The finger came down on it while it was usable; `OnRelease` follows unless it is destroyed first.
  virtual void OnPress() {}
  /// In each frame of a press, with the finger's place in the object's own space.
  virtual void OnHold(Vec2 /*point*/) {}
  virtual void OnRelease() {}
  /// The finger lifted over it without having scrolled anything.
  virtual void OnTap() {}
  /// Whether it follows a moving finger itself, and so leaves none to a scroll view around it.
  virtual bool keeps_drags() const { return false; }

 private:
  friend class Ui;

  bool pressed_ = false;
  double released_at_ = -1;
};

}  // namespace voidlark
