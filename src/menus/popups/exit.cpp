/*
 * Connects the two buttons of the quit dialog on start: yes ends the game, no closes the dialog.
 */
#include "menus/popups/exit.h"

#include "foundation/audio/fx_sound.h"
#include "platform/engine.h"
#include "platform/ui/button.h"

namespace voidlark {

void Exit::Describe(Type<Exit>& type) {
  type.Field("btn_Yes", &Exit::btn_Yes).Required();
  type.Field("btn_No", &Exit::btn_No).Required();
  type.Field("panel_Exit", &Exit::panel_Exit).Required();
  type.Field("mainObject", &Exit::mainObject);
}

void Exit::Start() {
  btn_Yes->click.Subscribe(this, &Exit::OnClick_Yes);
  btn_No->click.Subscribe(this, &Exit::OnClick_No);
}

void Exit::OnClick_Yes() { Engine::Quit(); }

void Exit::OnClick_No() {
  FXSound::Play(&FXSound::ButtonClick);
  panel_Exit->SetActive(false);
  // Unlike the panel and the buttons, this object is not Required, hence the check for its
  // presence.
  SetActiveIfPresent(mainObject, true);
}

}  // namespace voidlark
