#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Dropdown;
class TextInput;

/// A developer's window on the PvP map, and the only way to recorded opponents.
class PvpDebugWindow : public Component {
 public:
  static void Describe(Type<PvpDebugWindow>& type);

  Ref<TextInput> debugCombatPowerField;
  Ref<Dropdown> debugOpponentField;

  /// Ignores what is no number. Every lobby but a debug one sets the power back to its default.
  void ChangeCombatPower(const std::string& text);
  void ChangeOpponent(int index);

 private:
  void Start() override;
};

}  // namespace voidlark
