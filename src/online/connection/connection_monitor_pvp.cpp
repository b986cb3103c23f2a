#include "online/connection/connection_monitor_pvp.h"

#include "platform/net/reachability.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"

namespace voidlark {

void ConnectionMonitorPvp::Describe(Type<ConnectionMonitorPvp>& type) {
  type.Field("errorObject", &ConnectionMonitorPvp::errorObject).Required();
  type.Method("GotoMenu", &ConnectionMonitorPvp::GotoMenu);
}

void ConnectionMonitorPvp::Update() {
  if (!Reachability::IsReachable() && !errorObject->active_self()) OnError();
}

void ConnectionMonitorPvp::OnError() {
  // TODO: GameManagerBehavior::Instance->ForcePvpGameOver() first, once there are PvP matches.
  errorObject->SetActive(true);
}

void ConnectionMonitorPvp::GotoMenu() {
  Prefs::SetString("MenuMessage", "");
  Prefs::Save();
  // TODO: leave through setup::instance->backNewMenu() and set the game state to HomeScene, once both exist.
  Scenes::Load("Main");
}

}  // namespace voidlark
