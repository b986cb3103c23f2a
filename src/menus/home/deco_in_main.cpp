/*
 * Runs the extras of the main menu. `Start` resets the time scale and the vibration switch,
 * decides from the stored progress whether the endless mode is open, and starts the menu music.
 * After that `Update` keeps the gold text and the vibration icons current, while the buttons only
 * change state and play a click.
 */
#include "menus/home/deco_in_main.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/balances.h"
#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

// Compared with the stored `kLevelCompleted`: at 3 the endless button is locked, at 4 it opens.
constexpr int kLevelsForEndless = 4;
constexpr float kRevealSeconds = 0.05f;

}  // namespace

void DecoInMain::Describe(Type<DecoInMain>& type) {
  type.Field("enemy_deco", &DecoInMain::enemy_deco);
  type.Field("EndlessBtn", &DecoInMain::EndlessBtn);
  type.Field("UnlockGameObj", &DecoInMain::UnlockGameObj);
  type.Field("SpinWheelObj", &DecoInMain::SpinWheelObj);
  type.Field("GoldText", &DecoInMain::GoldText);
  type.Field("VibrateOnObj", &DecoInMain::VibrateOnObj);
  type.Field("VibrateOffObj", &DecoInMain::VibrateOffObj);
  type.Method("OpenSpinWheel", &DecoInMain::OpenSpinWheel);
  type.Method("CloseSpinWheel", &DecoInMain::CloseSpinWheel);
  type.Method("ShowLB", &DecoInMain::ShowLB);
  type.Method("QuitGame", &DecoInMain::QuitGame);
  type.Method("VibrateOn", &DecoInMain::VibrateOn);
  type.Method("VibrateOff", &DecoInMain::VibrateOff);
  type.Method("RevealDecorations", &DecoInMain::RevealDecorations);
}

void DecoInMain::Start() {
  // The scene before may have left time slowed or stopped.
  Time::SetScale(1);
  CheckVibrate = 1;
  checklevelUnlock = Prefs::GetInt(keys::kLevelCompleted);
  // Read once per start, so progress made later shows when the menu is next loaded.
  const bool endless_open = checklevelUnlock >= kLevelsForEndless;
  if (EndlessBtn) EndlessBtn->interactable = endless_open;
  SetActiveIfPresent(UnlockGameObj, !endless_open);
  Music::PlayLoop(Music::kMenuTrack);
}

// Polls the balance each frame, so no code that changes the coins has to notify this text.
void DecoInMain::Update() {
  if (GoldText) GoldText->text = fmt::format("GOLD: {}", Balances::Coins());
  ShowVibration();
}

void DecoInMain::OpenSpinWheel() {
  FXSound::Play(&FXSound::ButtonClick);
  SetActiveIfPresent(SpinWheelObj, true);
}

void DecoInMain::CloseSpinWheel() {
  FXSound::Play(&FXSound::ButtonClick);
  SetActiveIfPresent(SpinWheelObj, false);
}

void DecoInMain::ShowLB() { FXSound::Play(&FXSound::ButtonClick); }

void DecoInMain::QuitGame() { Engine::Quit(); }

void DecoInMain::SetVibration(bool on) {
  FXSound::Play(&FXSound::ButtonClick);
  CheckVibrate = on ? 1 : 0;
  ShowVibration();
}

// Exactly one of the two objects is active, as any value other than 1 counts as off.
void DecoInMain::ShowVibration() {
  SetActiveIfPresent(VibrateOnObj, CheckVibrate == 1);
  SetActiveIfPresent(VibrateOffObj, CheckVibrate != 1);
}

// A negative index, or one past the end, reveals nothing.
Routine DecoInMain::corotineindex(int index) {
  for (; index >= 0 && index < std::ssize(enemy_deco); ++index) {
    // Waits before each item, the first included: ten decorations take about half a second.
    co_await Seconds(kRevealSeconds);
    SetActiveIfPresent(enemy_deco[index], true);
  }
}

}  // namespace voidlark
