/*
 * Adds up the time without a network frame by frame and declares a loss once it reaches
 * triggerTime. The first reachable frame resets the count, and the error object follows the
 * triggered flag.
 */
#include "online/connection/connection_monitor.h"

#include "platform/net/reachability.h"

namespace voidlark {

void ConnectionMonitor::Describe(Type<ConnectionMonitor>& type) {
  type.Field("triggerTime", &ConnectionMonitor::triggerTime);
  type.Field("errorObject", &ConnectionMonitor::errorObject);
  type.Field("connectionLostEvent", &ConnectionMonitor::connectionLostEvent);
  type.Method("TriggerEvent", &ConnectionMonitor::TriggerEvent);
  type.Method("OnConnected", &ConnectionMonitor::OnConnected);
}

void ConnectionMonitor::Update() {
  if (Reachability::IsReachable()) {
    OnConnected();
  } else {
    notConnectedTime += Time::unscaled_delta();
    // The flag limits this to one call per outage. With a triggerTime of 1 and frames of 0.4 s, it
    // comes in the third frame, at 1.2.
    if (!triggered && notConnectedTime >= triggerTime) TriggerEvent();
  }
  SetActiveIfPresent(errorObject, triggered);
}

void ConnectionMonitor::TriggerEvent() {
  isConnect = false;
  triggered = true;
  connectionLostEvent();
}

void ConnectionMonitor::OnConnected() {
  isConnect = true;
  triggered = false;
  notConnectedTime = 0;
}

}  // namespace voidlark
