/*
 * Turns the back key into navigation. Both components poll the key in `Update` and pass it to
 * `OnClick`, which authored buttons can call as well, so key and button behave alike. An empty
 * scene name means that the press only changes what is on screen.
 */
#include "foundation/escape_event.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "foundation/scene_loader.h"
#include "foundation/scene_names.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace voidlark {

void EscapeEvent::Describe(Type<EscapeEvent>& type) {
  type.Field("leaveTheApplication", &EscapeEvent::leaveTheApplication);
  type.Field("dialog_load", &EscapeEvent::dialog_load);
  type.Field("sceneName", &EscapeEvent::sceneName);
  type.Field("loadingScreen", &EscapeEvent::loadingScreen);
  type.Field("menuScreen", &EscapeEvent::menuScreen);
  type.Method("OnClick", &EscapeEvent::OnClick);
  type.Method("OnClickBackHome", &EscapeEvent::OnClickBackHome);
}

void EscapeEvent::Update() {
  if (Input::KeyPressed(Key::Escape)) OnClick();
}

void EscapeEvent::OnClick() {
  if (leaveTheApplication) SetActiveIfPresent(dialog_load, true);
  // The dialog and the load are independent: with both set, the dialog opens and the scene loads
  // too.
  if (sceneName.empty()) return;
  SetActiveIfPresent(loadingScreen, true);
  Log::Info("Load");
  // Ends a pause or slow motion before the next scene begins.
  Time::SetScale(1);
  SceneLoader::LoadScene(sceneName);
}

void EscapeEvent::OnClickBackHome() {
  // Silent if the return point is the adventure map. Without a state holder that point reads as
  // home, so the click sounds.
  if (!PreGameStateIs(GameState::AdventureScene)) FXSound::Play(&FXSound::ButtonClick);
  SetActiveIfPresent(menuScreen, false);
  SetActiveIfPresent(loadingScreen, true);
  // The short delay lets the loading screen be drawn before the load begins.
  Invoke(&EscapeEvent::waitLoading, 0.05f);
}

void EscapeEvent::waitLoading() { Scenes::Load(scenes::kMain); }

void EscapeEventBack::Describe(Type<EscapeEventBack>& type) {
  type.Field("leaveTheApplication", &EscapeEventBack::leaveTheApplication);
  type.Field("map", &EscapeEventBack::map);
  type.Field("Panel", &EscapeEventBack::Panel);
  type.Field("sceneName", &EscapeEventBack::sceneName);
  type.Method("OnClick", &EscapeEventBack::OnClick);
}

void EscapeEventBack::Update() {
  if (Input::KeyPressed(Key::Escape)) OnClick();
}

void EscapeEventBack::OnClick() {
  // Comes before the checks, so closing the panel restores normal speed even when no scene is
  // loaded.
  Time::SetScale(1);
  if (leaveTheApplication) {
    SetActiveIfPresent(Panel, false);
    SetActiveIfPresent(map, true);
  }
  if (sceneName.empty()) return;
  Log::Info("Loading");
  SceneLoader::LoadScene(sceneName);
}

}  // namespace voidlark
