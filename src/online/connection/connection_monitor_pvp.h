#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Ends a PvP match in the first frame without a network. Its panel stays up until the player leaves for the menu.
class ConnectionMonitorPvp : public Component {
 public:
  static void Describe(Type<ConnectionMonitorPvp>& type);

  Ref<SceneObject> errorObject;

  void OnError();
  void GotoMenu();

 private:
  void Start() override { errorObject->SetActive(false); }
  void Update() override;
};

}  // namespace voidlark
