#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Button;

/// The pause panel: back to the fight, or home to the mode's menu.
class PauseInGame : public Component {
 public:
  static void Describe(Type<PauseInGame>& type);

  Ref<Button> btn_Resume, btn_Home, btn_Quit, btn_BackHome;
  Ref<SceneObject> panel_Pause, loadingScreen;

  void OnClick_Resume();
  void OnClick_Home();
  void OnClick_Quit();
  void OnClick_BackHome();
  void waitedLoadMenu();
  void AfterResurrection();
  static void StarNumberLoadBack();

 private:
  void Start() override;
};

}  // namespace voidlark
