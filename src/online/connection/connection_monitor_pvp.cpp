/*
 * Polls for the network each frame and, when it is gone, forces the match to end and raises a
 * panel.
 */
#include "online/connection/connection_monitor_pvp.h"

#include "foundation/menu_message.h"
#include "modes/results/level_exit.h"
#include "platform/net/reachability.h"
#include "play/game_manager_behavior.h"

namespace voidlark {

void ConnectionMonitorPvp::Describe(Type<ConnectionMonitorPvp>& type) {
  type.Field("errorObject", &ConnectionMonitorPvp::errorObject).Required();
  type.Method("GotoMenu", &ConnectionMonitorPvp::GotoMenu);
}

void ConnectionMonitorPvp::Update() {
  // The panel's own active state is the latch: while it is up, OnError is not called again, even
  // if the network comes and goes.
  if (!Reachability::IsReachable() && !errorObject->active_self()) OnError();
}

void ConnectionMonitorPvp::OnError() {
  if (GameManagerBehavior::Instance) GameManagerBehavior::Instance->ForcePvpGameOver();
  errorObject->SetActive(true);
}

void ConnectionMonitorPvp::GotoMenu() {
  MenuMessage::Store("");
  LeaveForNewMenu();
}

}  // namespace voidlark
