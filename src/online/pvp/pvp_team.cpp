/*
 * Lets several pilots answer as one unit by asking each in turn and passing verdicts and leader
 * marks on to them. Progress is read from the players at every call and not stored, so it cannot
 * fall out of step with them. The name is built once, in the constructor, and does not follow a
 * later change of a player's name.
 */
#include "online/pvp/pvp_team.h"

#include <algorithm>

#include "online/pvp/pvp_game_ui.h"

namespace voidlark {

PvpTeam::PvpTeam(int team, std::vector<Ref<IPvpUnit>> players) : Players(std::move(players)) {
  SetTeam(team);
  // An empty name_ marks the first player, who gets the bracket instead of the plus: "(A+B)".
  for (const Ref<IPvpUnit>& player : Players) name_ += (name_.empty() ? "(" : "+") + player->name();
  name_ += ")";
}

void PvpTeam::UpdateGUI() {
  // Tried again at each call until the UI exists; after that the same widget is kept.
  if (!widget && PvpGameUI::Instance) widget = PvpGameUI::Instance->CreateTeamWidget(team_);
  // Each index is one below its wave number, hence one more per player: indices 3 and 5 give 8 + 2
  // = 10, for waves 4 and 6.
  if (widget) widget->ShowWave(CurrentWaveIndex() + static_cast<int>(Players.size()));
}

// Not the opposite of IsDead: with one pilot dead and the other flying, both are false.
bool PvpTeam::IsAlive() const { return std::ranges::all_of(Players, &IPvpUnit::IsAlive); }

bool PvpTeam::IsDead() const { return std::ranges::all_of(Players, &IPvpUnit::IsDead); }

bool PvpTeam::IsFinished() const { return std::ranges::all_of(Players, &IPvpUnit::IsFinished); }

bool PvpTeam::IsLocalPlayer() const { return std::ranges::any_of(Players, &IPvpUnit::IsLocalPlayer); }

int PvpTeam::CurrentWaveIndex() const {
  int sum = 0;
  for (const Ref<IPvpUnit>& player : Players) sum += player->CurrentWaveIndex();
  return sum;
}

float PvpTeam::CurrentWaveTime() const {
  float sum = 0;
  for (const Ref<IPvpUnit>& player : Players) sum += player->CurrentWaveTime();
  return sum;
}

void PvpTeam::SetTeam(int team) {
  team_ = team;
  for (const Ref<IPvpUnit>& player : Players) player->SetTeam(team);
}

void PvpTeam::OnUnitVictory(bool showResults, PvpResultID resultID) {
  for (const Ref<IPvpUnit>& player : Players) player->OnUnitVictory(showResults, resultID);
}

void PvpTeam::OnUnitDefeat(bool showResults) {
  for (const Ref<IPvpUnit>& player : Players) player->OnUnitDefeat(showResults);
}

void PvpTeam::MarkLeader() { std::ranges::for_each(Players, &IPvpUnit::MarkLeader); }

void PvpTeam::UnmarkLeader() { std::ranges::for_each(Players, &IPvpUnit::UnmarkLeader); }

// Compares addresses, so the team counts as containing itself as well as its players.
bool PvpTeam::ContainsUnit(const IPvpUnit& unit) const {
  return &unit == this || std::ranges::any_of(Players, [&](const auto& player) { return player.get() == &unit; });
}

}  // namespace voidlark
