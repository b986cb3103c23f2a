#pragma once

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Declares the connection lost once the network has been gone for a while, and shows an error until it is back.
class ConnectionMonitor : public Component {
 public:
  static void Describe(Type<ConnectionMonitor>& type);

  /// Real seconds without a network before it counts.
  float triggerTime = 1;
  Ref<SceneObject> errorObject;
  AuthoredEvent<> connectionLostEvent;

  /// True from the first frame with a network until a loss is declared.
  bool isConnect = false;

  /// Declares the loss at once.
  void TriggerEvent();
  void OnConnected();

 private:
  void Update() override;

  bool triggered = false;
  float notConnectedTime = 0;
};

}  // namespace voidlark
