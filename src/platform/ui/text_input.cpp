/*
 * Edits a line at its end, frame by frame, from the keys and typed text that `Input` reports.
 * Changes go through `SetText`, which cuts to the limit, updates the label and then fires
 * `changed`. `EndEditing` fires `submitted`, while disabling the object ends the editing without
 * it.
 */
#include "platform/ui/text_input.h"

#include "platform/input/input.h"
#include "platform/text/text_units.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

namespace voidlark {
namespace {

constexpr float kCaretPeriod = 1;

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
  type.Extends<Control>();
  type.Field("text", &TextInput::text_);
  type.Field("character_limit", &TextInput::character_limit);
  type.Field("label", &TextInput::label).Required();
  type.Field("placeholder", &TextInput::placeholder);
  type.Field("highlight", &TextInput::highlight);
  type.Field("changed", &TextInput::changed);
  type.Field("submitted", &TextInput::submitted);
  type.Method("BeginEditing", &TextInput::BeginEditing);
}

void TextInput::SetText(std::string text) {
  if (character_limit > 0) text = FirstTextUnits(text, character_limit);
  // A handler that sets the same text again ends here instead of firing in a circle.
  if (text == text_) return;
  text_ = text;
  Show();
  changed(text);
}

void TextInput::BeginEditing() {
  editing_ = true;
  Ui::Get().GiveKeyboard(this);
  Show();
}

void TextInput::EndEditing() {
  if (!editing_) return;
  editing_ = false;
  Show();
  submitted(text_);
}

void TextInput::Update() {
  if (!editing_) return;
  // Text typed in the same frame as Enter is not added.
  if (!usable() || Input::KeyPressed(Key::Enter)) return EndEditing();
  if (Input::KeyPressed(Key::Backspace)) SetText(FirstTextUnits(text_, CountTextUnits(text_) - 1));
  if (!Input::typed_text().empty()) SetText(text_ + Input::typed_text());
  // Needed in each frame of editing for the caret to blink.
  Show();
}

void TextInput::Show() {
  label->text = text_;
  label->caret = editing_ && Repeat(Time::unscaled_now(), kCaretPeriod) < 0.6f * kCaretPeriod;
  SetActiveIfPresent(placeholder, text_.empty() && !editing_);
  SetActiveIfPresent(highlight, editing_);
}

}  // namespace voidlark
