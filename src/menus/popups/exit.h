#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Button;

/// The dialog that asks before the game closes.
class Exit : public Component {
 public:
  static void Describe(Type<Exit>& type);

  Ref<Button> btn_Yes, btn_No;
  Ref<SceneObject> panel_Exit;
  /// Shown again if the player stays.
  Ref<SceneObject> mainObject;

  void OnClick_Yes();
  void OnClick_No();

 private:
  void Start() override;
};

}  // namespace voidlark
