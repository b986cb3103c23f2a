#pragma once

#include <string>

#include "platform/ui/control.h"

namespace voidlark {

class Text;

/// One line that the player types. A tap gives it the keyboard, until Enter or a press elsewhere.
class TextInput final : public Control {
 public:
  static void Describe(Type<TextInput>& type);

  /// In text units, of which an emoji takes two; 0 sets no limit.
  int character_limit = 0;
  Ref<Text> label;
  /// Active while the line is empty and not being edited.
  Ref<SceneObject> placeholder;
  /// Active while it is being edited.
  Ref<SceneObject> highlight;
  AuthoredEvent<std::string> changed;
  /// Editing ended.
  AuthoredEvent<std::string> submitted;

  const std::string& text() const { return text_; }
  /// Cuts it to the limit, and fires `changed` if that is a change.
  void SetText(std::string text);

  bool editing() const { return editing_; }
  void BeginEditing();
  void EndEditing();

 private:
  void OnEnable() override { Show(); }
  void OnDisable() override { editing_ = false; }
  void Update() override;
  void OnTap() override { BeginEditing(); }
  void Show();

  std::string text_;
  bool editing_ = false;
};

}  // namespace voidlark
