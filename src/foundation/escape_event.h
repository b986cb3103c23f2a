// The back key.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace voidlark {

/// The back key of the menu and the maps, and their way home.
class EscapeEvent : public Component {
 public:
  /// The one enabled last.
  static inline Ref<EscapeEvent> instance;

  static void Describe(Type<EscapeEvent>& type);

  /// The key opens the quit dialog.
  bool leaveTheApplication = false;
  Ref<SceneObject> dialog_load;
  /// The key loads this scene, if there is one.
  std::string sceneName;
  Ref<SceneObject> loadingScreen, menuScreen;

  void OnClick();
  void OnClickBackHome();

 private:
  void OnEnable() override { instance = this; }
  void Update() override;
  void waitLoading();
};

/// The back key of a panel that lies over the level map.
class EscapeEventBack : public Component {
 public:
  static void Describe(Type<EscapeEventBack>& type);

  /// The key closes the panel and shows the map again.
  bool leaveTheApplication = false;
  Ref<SceneObject> map, Panel;
  /// The key loads this scene, if there is one.
  std::string sceneName;

  void OnClick();

 private:
  void OnEnable() override { SetActiveIfPresent(map, false); }
  void Update() override;
};

}  // namespace voidlark
