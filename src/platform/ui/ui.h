#pragma once

#include <functional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/singleton.h"
#include "platform/ui/widget.h"

namespace voidlark {

class AudioSource;
class Control;
class Registry;
class ScrollView;
class TextInput;

/// Hands the finger and the wheel to the topmost control, and draws the canvases.
class Ui : public Singleton<Ui> {
 public:
  /// Whether the pointer is over a control or anything else that blocks taps.
  static bool PointerOverUi();
  /// Whether the interface took the press that is held, or was released in this frame.
  static bool PressTaken() { return Get().press_taken_; }

  /// The player's volume for the sounds of controls and windows, 0..1.
  std::function<float()> sound_volume = [] { return 1.f; };
  void Play(AudioClip clip);

  /// Ends the editing of the input that had the keyboard.
  void GiveKeyboard(Ref<TextInput> input);

  /// Once a frame, after `Input` and before the game's own code.
  void HandleInput();
  /// Walks a newly loaded scene's interface once, as a tap does, so that the first tap in play does not come upon all
  /// of its classes at once.
  void Rehearse();
  /// Over the world, with a painter in canvas pixels from the bottom left.
  void Draw(Painter& painter);

 private:
  void Press(Vec2 point);
  void Hold(Vec2 point);
  void Release(Vec2 point, bool may_tap);
  /// Gives back the control that was pressed.
  Ref<Control> LetGo();

  /// What the finger came down on, and where; empty once that press has become a drag.
  Ref<SceneObject> touched_;
  Vec2 touched_at_{};
  bool press_taken_ = false;
  Ref<Control> pressed_;
  Ref<ScrollView> dragged_;
  Ref<TextInput> keyboard_owner_;
  Ref<AudioSource> speaker_;
  std::vector<UiElement> drawn_;
};

void RegisterUi(Registry& registry);

}  // namespace voidlark
