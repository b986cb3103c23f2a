// The ship as one side of a duel: its wave clock, and the events of its recorded run.
#include "foundation/game_state.h"
#include "online/client/api.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_game_ui.h"
#include "online/pvp/pvp_statistics.h"
#include "online/user/user_name.h"
#include "play/game_manager_behavior.h"
#include "server/playable_run.h"
#include "server/records.h"
#include "ship/player.h"

namespace voidlark {

namespace {

// Stamps the events of the run with the match's clock, which is separate from `waveTimePassed`.
// Without a match manager the stamp is 0.
float MatchTime() { return LevelManagerMultiplayer::Instance ? LevelManagerMultiplayer::Instance->GameTime() : 0; }

}  // namespace

bool Player::GameOver() const { return GameManagerBehavior::Instance && GameManagerBehavior::Instance->gameOver; }

bool Player::IsReady() const { return GameManagerBehavior::Instance && GameManagerBehavior::Instance->IsReady; }

int Player::CurrentWaveIndex() const {
  return LevelManagerBase::BaseInstance ? LevelManagerBase::BaseInstance->CurrentWaveIndex() : 0;
}

bool Player::IsFinished() const {
  // Wave indexes start at 0, so with 5 waves the index 4 is still the last wave and 5 means
  // finished. Without a level manager the ship is never finished.
  return LevelManagerBase::BaseInstance && CurrentWaveIndex() >= LevelManagerBase::BaseInstance->WaveCount();
}

void Player::UpdateWaveClock() {
  // The ship's own clock stands still when it is dead, finished, not ready or the game is over.
  // The panel shows the level manager's clock instead, which is a different variable of the same
  // name.
  if (IsAlive() && !IsFinished() && !GameOver() && IsReady()) waveTimePassed += Time::delta();
  if (pvpUserWidget && LevelManagerBase::BaseInstance)
    pvpUserWidget->ShowTime(LevelManagerBase::BaseInstance->waveTimePassed);
}

// Has to run before the wave and result events, because they use `pvpUserWidget` and `pvpRun`
// without testing them.
void Player::InitializeMultiplayer(int lives) {
  Lives = lives;
  pvpUserWidget = PvpGameUI::Instance->CreateUserWidget(UserName::Name, lives, actualShip);
  InitializePvpRun();
}

void Player::InitializePvpRun() {
  using Match = LevelManagerMultiplayer;
  std::vector<wire::WaveObject> waves;
  // The run carries its own list of wave names and health multipliers, taken from the match as it
  // stands now.
  for (const Match::Wave& wave : Match::Instance->Waves)
    waves.push_back({wave.waveObject().name(), wave.healthMultiplier});
  pvpRun = std::make_shared<wire::PvpRunObject>(waves, Match::CombatPower, std::string(EnumName(Match::GameMode)));
  // Runs through the same waves share an id, by which a later lobby finds several opponents.
  if (HasRecordedOpponents(Match::GameMode) && !pvpContorller::ghosts.empty()) {
    pvpRun->gameId = pvpContorller::ghosts.front().Run.gameId;
  }
}

void Player::OnWaveChanged(int waveIndex) {
  pvpUserWidget->ShowWave(waveIndex + 1);
  // `OnWaveEnded` reads this clock, so a wave has to be ended before the next one is announced, or
  // its time would be recorded as 0. The panel counts waves from 1, the event from 0.
  waveTimePassed = 0;
  pvpRun->data.runtimeEvents.emplace_back(MatchTime(), wire::EventID::StartWave, waveIndex);
}

void Player::OnWaveEnded(int waveIndex, const std::string& waveName) {
  PvpStatistics::Instance->GetWaveData(waveName).UpdateTime(waveTimePassed);
  pvpRun->data.runtimeEvents.emplace_back(MatchTime(), wire::EventID::FinishWave, waveIndex);
}

void Player::OnUnitVictory(bool showResults, PvpResultID resultID) {
  if (showResults) pvpUserWidget->ShowResult(true);
  // The run is closed for every victory, though only `Finish` sends it.
  ClosePvpRun(true);
  // After any other victory the run breaks off in mid-flight, which would make a poor opponent.
  if (resultID != PvpResultID::Finish) return;
  Log::Info("PVP: upload victory");
  UploadPVP();
}

void Player::OnUnitDefeat(bool showResults) {
  // Only the panel changes here. The run of a lost match is closed and sent by `RecordDefeat`,
  // which `Die` calls.
  if (showResults) pvpUserWidget->ShowResult(false);
}

void Player::MarkLeader() { pvpUserWidget->MarkLeader(); }

void Player::UnmarkLeader() { pvpUserWidget->UnmarkLeader(); }

// Takes the time and the wave as they are at the call, so it has to come right before an upload.
void Player::ClosePvpRun(bool victory) {
  pvpRun->data.victory = victory;
  pvpRun->runtime = MatchTime();
  pvpRun->wave = CurrentWaveIndex();
}

void Player::UploadPVP() {
  // Without an API instance or a user the run is not sent, and only the log tells of it.
  if (!API::Instance) return Log::Error("PVP: upload denied: API instance is null");
  if (!API::Instance->User) return Log::Error("PVP: upload denied: User is null");
  Log::Info("PVP: ready to upload");
  API::Instance->UpdateRun(API::Instance->User->id, *pvpRun);
}

void Player::RecordLostLife() {
  static_assert(lifeProtectionTime >= wire::kLeastLifeSeconds,
                "recorded runs are refused whose lives were lost closer together than the protection allows");
  // The panel is updated before the guard, so it follows the lives even when nothing is recorded.
  if (pvpUserWidget) pvpUserWidget->ShowLives(Lives);
  // Once the match is decided its clock stands still, and the run is whole, or already on its way as a victory.
  if (!pvpRun || GameOver()) return;
  pvpRun->data.runtimeEvents.emplace_back(MatchTime(), wire::EventID::LoseLife, 1);
  Log::Info("Drop Life");
}

void Player::RecordShipChange() {
  // Reads `actualShip`, so the new ship must already be set when this is called.
  if (pvpRun) pvpRun->data.runtimeEvents.emplace_back(MatchTime(), wire::EventID::ChangeShip, actualShip);
}

void Player::RecordDefeat() {
  if (!GameStateIs(GameState::PvP) || !pvpRun || GameOver()) return;
  ClosePvpRun(false);
  // `Die` can be called with lives left. The run is then closed as a defeat but not sent.
  if (IsAlive()) return;
  Log::Info("PVP: upload defeat");
  UploadPVP();
}

}  // namespace voidlark
