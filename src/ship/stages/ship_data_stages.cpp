// The stage cycle: a ship that has a stage flies with that stage's weapons for a while, then waits for them again.
#include "foundation/audio/fx_sound.h"
#include "foundation/game_state.h"
#include "platform/animation/animator.h"
#include "platform/storage/prefs.h"
#include "ship/game_skills.h"
#include "ship/player.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"
#include "ship/skin.h"
#include "ship/stages/player_stage_indicator.h"
#include "ship/stages/ship3_aim_turret_system.h"

namespace voidlark {

namespace {

constexpr float kFirstStageDelay = 0.2f;
constexpr float kPanelRetrySeconds = 0.5f;
constexpr float kCounterInterval = 0.01f;

// The animator's flags count from 1: stage 0 switches "Stage1OnState". A skin without an animator
// is left alone.
void SetStageFlag(const Skin& skin, int stage, bool on) {
  if (const Ref<Animator> animator = skin.GetComponent<Animator>())
    animator->SetBool(fmt::format("Stage{}OnState", stage + 1), on);
}

}  // namespace

void shipData::StartStageCycle() {
  ReadStageTimes();
  stageUI = StagePanel::Find();
  // Drops a retry that is still pending, so that calls from outside don't start a second chain of
  // retries. Without a panel the method then calls itself again every half second.
  CancelInvoke(&shipData::StartStageCycle);
  if (!stageUI) return Invoke(&shipData::StartStageCycle, kPanelRetrySeconds);

  // In the endless scene a valid stage isn't enough; stateActivator must be set too.
  const bool runs = IsStage(shipStage) && Player::instance && (!GameStateIs(GameState::EndlessScene) || stateActivator);
  stageUI.SetShown(runs);
  if (runs) return Invoke(&shipData::activateStage, kFirstStageDelay);
  // Makes a later activateStage stop at its own IsStage check.
  shipStage = -1;
}

// Cancels the timers only. A stage already running in RunStage goes on until its own time is up.
void shipData::StopStageCycle() {
  for (const auto step : {&shipData::StartStageCycle, &shipData::activateStage, &shipData::deactivatedStage,
                          &shipData::stateCounter, &shipData::stateActivatorCounter})
    CancelInvoke(step);
}

void shipData::ReadStageTimes() {
  // Without gameSkills the times keep the values they have.
  if (!gameSkills::Instance) return;
  Stage_Activation_Time = gameSkills::Instance->actualStageActivationTime;
  Stage_Active_Time = gameSkills::Instance->actualStageActiveTime;
}

// Stops both counters before starting one, so that only one writes to the panel. The pending end
// of a stage, deactivatedStage, is left for the caller to handle.
void shipData::BeginPhase(void (shipData::*counter)()) {
  for (const auto step : {&shipData::activateStage, &shipData::stateCounter, &shipData::stateActivatorCounter})
    CancelInvoke(step);
  // Holds the moment the phase began, not a duration; the counters subtract it from the current
  // time.
  ellapsedTime = Time::unscaled_now();
  (this->*counter)();
  InvokeRepeating(counter, 0, kCounterInterval);
}

// Together with deactivatedStage this forms the cycle, each scheduling the other. With an active
// time of 10 and an activation time of 20, a stage starts every 30 seconds.
void shipData::activateStage() {
  // A pickup may have taken the stage away since this was scheduled.
  if (!IsStage(shipStage)) return StopStageCycle();
  stageUI.ShowRunning(shipStage);
  BeginPhase(&shipData::stateCounter);
  // A stage pickup starts the phase afresh: the end it had must not come as well.
  CancelInvoke(&shipData::deactivatedStage);
  Invoke(&shipData::deactivatedStage, Stage_Active_Time);
  // The phase is to end it, not its own clock.
  ActivateStage(shipStage, Stage_Active_Time + 1);
}

void shipData::deactivatedStage() {
  DeactivateStage();
  stageUI.ShowRecharging();
  // BeginPhase cancels activateStage, so the next start has to be scheduled after it.
  BeginPhase(&shipData::stateActivatorCounter);
  Invoke(&shipData::activateStage, Stage_Activation_Time);
}

// Both counters run in real time, and so get to 0 early under slow motion.
void shipData::stateCounter() {
  // An active time of 0 counts as fully spent, which avoids dividing by it.
  const float spent = Stage_Active_Time > 0 ? (Time::unscaled_now() - ellapsedTime) / Stage_Active_Time : 1;
  // After 3 of 8 seconds, 37.5 is cut to 37 and the panel shows 63%. The cap at 1 keeps the
  // reading from falling below 0.
  const int percent = 100 - static_cast<int>(100 * std::min(spent, 1.f));
  stageUI.SetReading(fmt::format("{}%", percent), percent / 100.f);
}

void shipData::stateActivatorCounter() {
  const float left = std::max(Stage_Activation_Time - (Time::unscaled_now() - ellapsedTime), 0.f);
  // With 14.5 of 20 seconds left, the text shows 14 and the bar 0.725. Time can only be left if
  // the total is above 0, so the check also guards the division.
  stageUI.SetReading(std::to_string(static_cast<int>(left)), left > 0 ? left / Stage_Activation_Time : 0);
}

// The stage being flown comes before the stored one, but only if the ship asked for is the current
// one. Otherwise the stored number is returned, or -1 without a key.
int shipData::StageInPlay(std::string_view ship) {
  if (const Ref<shipData> record = Player::CurrentShip;
      record && record->shipName == ship && IsStage(record->CurrentActiveStage))
    return record->CurrentActiveStage;
  return Prefs::GetInt(ship_keys::Stage(std::string(ship)), -1);
}

void shipData::ActivateStage() {
  if (gameSkills::Instance) ActivateStage(shipStage, gameSkills::Instance->actualStageActiveTime);
}

void shipData::ActivateStage(int stage, float seconds) {
  if (!IsStage(stage)) return;
  if (!ActiveSkin) return Log::Info("*** Stage error!");
  Log::Info("{} activate stage: {}", object().name(), stage);
  // The same stage again isn't ended first, so its routine keeps running and merely gets new time
  // below. A different one is ended, which clears the old flag and fires the closing events.
  if (stage != CurrentActiveStage) DeactivateStage();

  // Set before the indicator and the start events, which may ask StageInPlay for it. curStageIndex
  // outlives the stage, so that DeactivateStage still knows which flag to clear.
  curStageIndex = CurrentActiveStage = stage;
  if (const Ref<PlayerStageIndicator> indicator = ActiveSkin->GetComponent<PlayerStageIndicator>()) {
    indicator->EnterStageState();
    if (GameStateIs(GameState::tryShip)) indicator->tryShip_StartColoring(shipStage);
  }
  SetStageFlag(*ActiveSkin, stage, true);
  ActiveSkin->stage_Start_CallbackEvents();

  StageTimeLeft = seconds;
  const bool in_play = Player::instance && Player::instance->object().active_self();
  // A routine that died while the ship was away leaves its handle set, and the guns it mounted may be gone since.
  if (!StageRoutine.running() && in_play && !GameStateIs(GameState::TutorialScene))
    StageRoutine = StartRoutine(RunStage());
}

Routine shipData::RunStage() {
  Log::Info("Stage routine started");
  FXSound::StageActivationSound();
  ActiveSkin->MountStage(CurrentActiveStage);
  Log::Info("Stage activated");
  // At least one frame passes even if the time is 0. StageTimeLeft is a member, so ActivateStage
  // can prolong the stage while this loop runs.
  do {
    co_await NextFrame();
  } while ((StageTimeLeft -= Time::delta()) > 0);
  StageTimeLeft = 0;
  // Has to come last, since DeactivateStage stops this very routine.
  DeactivateStage();
}

void shipData::DeactivateStage() {
  // A stage can be ended by its phase, its own clock or a change of stage; a call with none active
  // does nothing.
  if (!IsStageActive()) return;
  Log::Info("{} deactivate stage", object().name());
  std::exchange(StageRoutine, {}).Stop();
  CurrentActiveStage = -1;
  FXSound::StageDeactivationSound();
  if (!ActiveSkin) return;
  if (const Ref<Ship3AimTurretSystem> turrets = ActiveSkin->GetComponent<Ship3AimTurretSystem>()) turrets->Exit();
  if (const Ref<PlayerStageIndicator> ring = ActiveSkin->GetComponent<PlayerStageIndicator>()) ring->ExitStageState();
  SetStageFlag(*ActiveSkin, curStageIndex, false);
  ActiveSkin->stage_Finnish_CallbackEvents();
  // Only schedules the rebuild, so a stage that follows at once can cancel it in MountStage and
  // put its own weapons in.
  ActiveSkin->ResetWeapons();
}

}  // namespace voidlark
