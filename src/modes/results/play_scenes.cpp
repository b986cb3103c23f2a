/*
 * Freezes the level and switches the player's controls off and on. PauseGame takes the controls
 * away, raises CheckPaused, silences the sound, stops time and shows the panel; PauseInGame later
 * reverses this, calling SetPlayControls through the static instance. Start finds the ship that
 * SetPlayControls and UpLevel work on.
 */
#include "modes/results/play_scenes.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/game_state.h"
#include "platform/ui/button.h"
#include "play/level_manager.h"
#include "play/pickups/in_game_ui_inventory.h"
#include "ship/player.h"
#include "ship/ship_drag_control.h"

namespace voidlark {

void PlayScenes::Describe(Type<PlayScenes>& type) {
  type.Field("btn_Pause", &PlayScenes::btn_Pause);
  type.Field("panel_Pause", &PlayScenes::panel_Pause).Required();
  type.Method("PauseGame", &PlayScenes::PauseGame);
  type.Method("UpLevel", &PlayScenes::UpLevel);
  type.Method("ChangeStype", &PlayScenes::ChangeStype);
}

void PlayScenes::Awake() {
  // The first one to wake keeps the slot; a second does not replace it.
  if (!instance) instance = this;
}

void PlayScenes::Start() {
  if (btn_Pause) btn_Pause->click.Subscribe(this, &PlayScenes::PauseGame);
  if (const Ref<Player> ship = Player::instance ? Player::instance : FindOfType<Player>()) {
    Player_Ingame = ship->object();
  }
}

// However the level was left, neither its pause nor its unused extra life goes on to the next.
void PlayScenes::OnDestroy() {
  CheckPaused = 0;
  LevelManager::CheckBuyHeath = 0;
}

void PlayScenes::PauseGame() {
  SetPlayControls(false);
  CheckPaused = 1;
  Music::stopMusic();
  FXSound::StopOwnSource();
  FXSound::buttonClick01();
  Time::SetScale(0);
  panel_Pause->SetActive(true);
}

void PlayScenes::SetPlayControls(bool on) {
  const Ref<ShipDragControl> own = Player_Ingame ? Player_Ingame->GetComponent<ShipDragControl>() : nullptr;
  // The ship's own steering is preferred; without it, one found in the scene is switched instead.
  if (const Ref<ShipDragControl> drag = own ? own : FindOfType<ShipDragControl>()) drag->SetEnabled(on);

  const Ref<InGameUiInventory> inventory = InGameUiInventory::OfLevel();
  // The display is left alone when it holds no gems or diamonds, except in the endless mode, where
  // it is switched regardless.
  if (!inventory || !(inventory->HoldsGemsOrDiamonds() || GameStateIs(GameState::EndlessScene))) return;
  on ? inventory->ShowElements() : inventory->HideElements();
}

void PlayScenes::UpLevel() {
  if (!Player_Ingame) return;
  // The ship is moved while it may still be inactive, so that it does not reappear where it was
  // lost.
  Player_Ingame->SetPosition(kShipStart);
  Player_Ingame->SetActive(true);
}

void PlayScenes::ChangeStype() {
  constexpr int kShipsInCycle = 3;
  const Ref<Player> ship = Player::instance;
  // The index wraps within 0 to 2, so 2 leads back to 0. With a value outside that range the ship
  // stays as it is.
  if (ship && ship->numberStypeLast >= 0 && ship->numberStypeLast < kShipsInCycle) {
    ship->ChangeStypeGun((ship->numberStypeLast + 1) % kShipsInCycle);
  }
}

}  // namespace voidlark
