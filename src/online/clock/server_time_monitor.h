#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// Covers the game from the moment it regains focus until the server clock is fresh, so that nothing is collected on a
/// stale time.
class ServerTimeMonitor : public Component {
 public:
  static inline Ref<ServerTimeMonitor> Instance;

  static void Describe(Type<ServerTimeMonitor>& type) { type.Field("screen", &ServerTimeMonitor::screen).Required(); }

  Ref<SceneObject> screen;

  void ShowScreen();
  void HideScreen();

 private:
  void Start() override;
  void OnFocus(bool focused) override;
  Routine HideScreenWhenReady();
};

}  // namespace voidlark
