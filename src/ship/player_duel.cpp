// The ship as one side of a duel: its wave clock, and the events of its recorded run.
#include "foundation/game_state.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_game_ui.h"
#include "play/game_manager_behavior.h"
#include "server/records.h"
#include "ship/player.h"

namespace voidlark {

namespace {

float MatchTime() { return LevelManagerMultiplayer::Instance ? LevelManagerMultiplayer::Instance->GameTime() : 0; }

}  // namespace

bool Player::GameOver() const { return GameManagerBehavior::Instance && GameManagerBehavior::Instance->gameOver; }

bool Player::IsReady() const { return GameManagerBehavior::Instance && GameManagerBehavior::Instance->IsReady; }

int Player::CurrentWaveIndex() const {
  return LevelManagerBase::BaseInstance ? LevelManagerBase::BaseInstance->CurrentWaveIndex() : 0;
}

bool Player::IsFinished() const {
  return LevelManagerBase::BaseInstance && CurrentWaveIndex() >= LevelManagerBase::BaseInstance->WaveCount();
}

void Player::UpdateWaveClock() {
  if (IsAlive() && !IsFinished() && !GameOver() && IsReady()) waveTimePassed += Time::delta();
  if (pvpUserWidget && LevelManagerBase::BaseInstance)
    pvpUserWidget->ShowTime(LevelManagerBase::BaseInstance->waveTimePassed);
}

void Player::RecordLostLife() {
  if (pvpUserWidget) pvpUserWidget->ShowLives(Lives);
  if (!pvpRun) return;
  pvpRun->data.runtimeEvents.emplace_back(MatchTime(), wire::EventID::LoseLife, 1);
  Log::Info("Drop Life");
}

void Player::RecordShipChange() {
  if (pvpRun) pvpRun->data.runtimeEvents.emplace_back(MatchTime(), wire::EventID::ChangeShip, actualShip);
}

void Player::RecordDefeat() {
  if (!GameStateIs(GameState::PvP) || !pvpRun) return;
  pvpRun->data.victory = false;
  pvpRun->runtime = MatchTime();
  if (LevelManagerMultiplayer::Instance) pvpRun->wave = LevelManagerMultiplayer::Instance->ActiveWaveIndex();
  if (IsAlive()) return;
  Log::Info("PVP: upload defeat");
  UploadPVP();
}

}  // namespace voidlark
