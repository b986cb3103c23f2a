/*
 * Keeps the numbers of one opposing pilot and shows their changes on its panel. TakeSeat has to
 * come first, because SpendTime, EnterWave, DropLife and ChangeShip write to the panel without
 * testing for it. Finish and Die set the flags that IsRacing reads, and both stop the pilot's
 * routines, Die by way of OnUnitDefeat and End.
 */
#include "online/pvp/pvp_opponent.h"

#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_game_ui.h"
#include "play/game_manager_behavior.h"

namespace voidlark {

void PvpOpponent::TakeSeat() {
  livesLeft = LevelManagerMultiplayer::Rules->playerLives;
  pvpUserWidget = PvpGameUI::Instance->CreateUserWidget(pilotName, livesLeft, currentShipIndex, team_);
}

Wait PvpOpponent::UntilMatchStarts() {
  return Until([] { return GameManagerBehavior::Instance->IsReady; });
}

int PvpOpponent::WaveCount() { return LevelManagerMultiplayer::Instance->WaveCount(); }

bool PvpOpponent::IsRacing() const { return !isDead && !isFinished && !GameManagerBehavior::Instance->gameOver; }

void PvpOpponent::Report(std::string_view what) const { Log::Info("PVP-{} ({}): {}", kind_, pilotName, what); }

void PvpOpponent::SpendTime(float seconds) {
  waveTimePassed += seconds;
  pvpUserWidget->ShowTime(waveTimePassed);
}

void PvpOpponent::EnterWave() {
  ++waveIndex;
  waveTimePassed = 0;
  // The index counts from zero and the panel from one: index 4 is shown as wave 5, while the log
  // says 4.
  pvpUserWidget->ShowWave(waveIndex + 1);
  Report(fmt::format("progress: {}", waveIndex));
}

void PvpOpponent::DropLife() {
  Report("life dropped");
  // Counts down before showing, so a pilot with 1 life left shows 0 and dies in the same call.
  pvpUserWidget->ShowLives(--livesLeft);
  if (livesLeft <= 0) Die();
}

void PvpOpponent::ChangeShip(int shipIndex) {
  Report(fmt::format("change ship ({})", shipIndex));
  currentShipIndex = shipIndex;
  pvpUserWidget->ShowShipIcon(shipIndex);
}

void PvpOpponent::Finish() {
  Report("finish");
  // One past the last index: of 20 waves, numbered 0 to 19, it becomes 20.
  waveIndex = WaveCount();
  isFinished = true;
  StopAllRoutines();
}

void PvpOpponent::Die() {
  Report("dies");
  isDead = true;
  OnUnitDefeat(true);
}

void PvpOpponent::End(bool showResults, bool victory) {
  StopAllRoutines();
  if (showResults && pvpUserWidget) pvpUserWidget->ShowResult(victory);
}

void PvpOpponent::MarkLeader() {
  if (pvpUserWidget) pvpUserWidget->MarkLeader();
}

void PvpOpponent::UnmarkLeader() {
  if (pvpUserWidget) pvpUserWidget->UnmarkLeader();
}

}  // namespace voidlark
