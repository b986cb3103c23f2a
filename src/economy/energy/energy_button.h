#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Button;

/// Makes a start button cost energy: give the button the child `{from: economy/energy_cost}`. Without enough, a tap
/// opens the refill screen instead.
class energyButton : public Component {
 public:
  static void Describe(Type<energyButton>& type);

  Ref<Button> startButton;
  int decEnergieValue = 1;

  void onClick();

 private:
  void Awake() override;
  void waited_Click();
};

}  // namespace voidlark
