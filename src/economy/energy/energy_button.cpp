/*
 * Puts an energy price on a start button. The gate set in Awake sends each tap to onClick, which
 * goes on to Pay at once or, while the tank is not ready, through WaitForTank. Pay takes the
 * energy and schedules waited_Click, which then clicks the button itself.
 */
#include "economy/energy/energy_button.h"

#include "economy/energy/energie_manager.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "foundation/scene_loader.h"
#include "platform/ui/button.h"

namespace voidlark {

void energyButton::Describe(Type<energyButton>& type) {
  type.Field("startButton", &energyButton::startButton).Required();
  type.Field("decEnergieValue", &energyButton::decEnergieValue);
}

void energyButton::Awake() {
  startButton->gate = [self = Ref<energyButton>(this)] {
    if (self) self->onClick();
  };
}

void energyButton::onClick() {
  // Without this check, a second tap during the 0.2 second delay or the wait for the tank would
  // pay twice.
  if (IsInvoking(&energyButton::waited_Click) || waiting_.running()) return;
  // A scene that was started on its own has no tank and starts free. One whose tank is not ready would cost nothing.
  if (!energieManager::Instance && FindOfType<energieManager>()) {
    waiting_ = StartRoutine(WaitForTank());
    return;
  }
  Pay();
}

Routine energyButton::WaitForTank() {
  constexpr float kStepSeconds = 0.1f;
  constexpr int kSteps = 20;
  // Twenty steps of 0.1 seconds give the tank about two seconds, and the loop ends early once it
  // is there.
  for (int step = 0; step < kSteps && !energieManager::Instance; ++step) co_await RealSeconds(kStepSeconds);
  if (energieManager::Instance) Pay();
}

void energyButton::Pay() {
  if (const Ref<energieManager> tank = energieManager::Instance) {
    if (tank->actualEnergie < decEnergieValue) return tank->addActualEnergie();
    tank->decEnergie(decEnergieValue);
  }
  if (!GameStateIs(GameState::QuickBattleMenu)) FXSound::buttonClick01();
  if (!PreGameStateIs(GameState::PvPMenu)) SceneLoader::BroadcastMessage("showLoadingScreen");
  Invoke(&energyButton::waited_Click, 0.2f);
}

void energyButton::waited_Click() { startButton->Click(); }

}  // namespace voidlark
