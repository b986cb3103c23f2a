/*
 * Copies a developer's choices into static fields of the lobby and the level manager, where they
 * outlive this window. An opponent must be chosen before the lobby opens, since that is when it is
 * read.
 */
#include "online/pvp/pvp_debug_window.h"

#include <charconv>

#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_contorller.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/text_input.h"

namespace voidlark {

void PvpDebugWindow::Describe(Type<PvpDebugWindow>& type) {
  type.Field("debugCombatPowerField", &PvpDebugWindow::debugCombatPowerField).Required();
  type.Field("debugOpponentField", &PvpDebugWindow::debugOpponentField).Required();
  type.Method("ChangeCombatPower", &PvpDebugWindow::ChangeCombatPower);
  type.Method("ChangeOpponent", &PvpDebugWindow::ChangeOpponent);
}

void PvpDebugWindow::Start() {
  using enum PvpOpponentType;
  // Options follow the enumerators' order, so that index 0, 1 or 2 casts straight to Auto, AI or
  // Player.
  for (const PvpOpponentType kind : {Auto, AI, Player}) debugOpponentField->options.emplace_back(EnumName(kind));
  debugOpponentField->SetValue(static_cast<int>(pvpContorller::opponentType));
  debugCombatPowerField->SetText(fmt::format("{}", LevelManagerMultiplayer::CombatPower));
}

void PvpDebugWindow::ChangeCombatPower(const std::string& text) {
  float power = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), power);
  // The whole text must be a number: "120" passes, "120x" and an empty text do not. from_chars
  // also accepts "inf" and "nan", hence isfinite.
  if (error == std::errc() && *end == '\0' && std::isfinite(power)) LevelManagerMultiplayer::CombatPower = power;
}

void PvpDebugWindow::ChangeOpponent(int index) { pvpContorller::opponentType = static_cast<PvpOpponentType>(index); }

}  // namespace voidlark
