#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace voidlark {

class Button;

/// Makes a start button cost energy: give the button the child `{from: economy/energy_cost}`. Without enough, a tap
/// opens the refill screen instead. A tap while the tank is not ready (its bar still coming in, or the server's clock
/// unknown) waits a moment for it and is then paid for; if the tank stays unready, nothing starts.
class energyButton : public Component {
 public:
  static void Describe(Type<energyButton>& type);

  Ref<Button> startButton;
  int decEnergieValue = 1;

  void onClick();

 private:
  void Awake() override;
  void Pay();
  Routine WaitForTank();
  void waited_Click();

  RoutineHandle waiting_;
};

}  // namespace voidlark
