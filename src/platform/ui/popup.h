#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/content/bindings.h"
#include "platform/ui/widget.h"

namespace voidlark {

enum class Entrance { None, Fade, Pop, Rise, Drop };

/// Brings a window or screen in whenever it is activated, on unscaled time. Only its picture moves: its pose stays free
/// for animators and code, and its controls work from the first frame.
class Popup final : public Widget {
 public:
  static void Describe(Type<Popup>& type);

  Entrance entrance = Entrance::Pop;
  float seconds = 0.2f;
  /// It stays unseen for this long first: for what is mostly gone again at once.
  float delay = 0;
  AudioClip sound;
  /// What its close and confirm buttons do. Paths in them start at the window, not at the button.
  AuthoredEvent<> close, confirm;

  void Close() { close(); }
  void Confirm() { confirm(); }

  void Dress(UiElement& element) const override;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  double shown_at_ = 0;
  bool heard_ = false;
};

}  // namespace voidlark
