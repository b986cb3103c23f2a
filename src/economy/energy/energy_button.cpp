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
  if (IsInvoking(&energyButton::waited_Click)) return;
  // A scene that was started on its own has no tank. One that is still waiting for the server's clock costs nothing
  // yet, so it lets nothing start.
  if (const Ref<energieManager> tank = energieManager::Instance) {
    if (tank->actualEnergie < decEnergieValue) return tank->addActualEnergie();
    tank->decEnergie(decEnergieValue);
  } else if (FindOfType<energieManager>()) {
    return;
  }
  if (!GameStateIs(GameState::QuickBattleMenu)) FXSound::buttonClick01();
  if (!PreGameStateIs(GameState::PvPMenu)) SceneLoader::BroadcastMessage("showLoadingScreen");
  Invoke(&energyButton::waited_Click, 0.2f);
}

void energyButton::waited_Click() { startButton->Click(); }

}  // namespace voidlark
