/*
 * Asks the store for the update status and turns the answer into a state, which listeners hear of,
 * and a message over the game. Start runs Check; StartUpdate goes on only from UpdateAvailable and
 * hands over to UpdateImmediately. The state and its event are static and so outlast the
 * component, while the messages belong to the instance.
 */
#include "foundation/services/update_manager.h"

#include "platform/services/services.h"

namespace voidlark {

void UpdateManager::Describe(Type<UpdateManager>& type) {
  type.Field("canvas", &UpdateManager::canvas).Required();
  type.Field("updateMessage", &UpdateManager::updateMessage).Required();
  type.Field("waitMessage", &UpdateManager::waitMessage).Required();
  type.Method("StartUpdate", &UpdateManager::StartUpdate);
}

void UpdateManager::SetState(UpdateState state) {
  // The exchange stores the new state before the event goes out, so a listener that reads State
  // sees the new value. Setting the same state again raises nothing.
  if (std::exchange(State, state) != state) OnStateChange(state);
}

void UpdateManager::Enter(UpdateState state, GuiState gui) {
  SetState(state);
  updateMessage->SetActive(gui == GuiState::Update);
  waitMessage->SetActive(gui == GuiState::Wait);
  canvas->SetActive(gui != GuiState::Hide);
}

Routine UpdateManager::Check() {
  Log::Info("UpdateManager check update status");
  SetState(UpdateState::Checking);
  const std::optional<UpdateInfo> answer = co_await Services::Get().update->GetUpdateInfo();
  // Without an answer only the state changes; the canvas and its messages stay as they were.
  if (!answer) co_return SetState(UpdateState::UnavailableError);
  updateInfoResult = *answer;
  Log::Info("UpdateManager update status: {}", EnumName(answer->status));

  switch (answer->status) {
    case InstallStatus::Unknown:
      // Also the status of an update that nobody has begun.
      if (answer->available) co_return Enter(UpdateState::UpdateAvailable, GuiState::Update);
      co_return Enter(UpdateState::UnknownError, GuiState::Hide);
    case InstallStatus::Pending:
    case InstallStatus::Downloading: co_return Enter(UpdateState::DownloadInProgress, GuiState::Wait);
    case InstallStatus::Downloaded:
    case InstallStatus::Canceled:
      co_return Enter(answer->available ? UpdateState::UpdateAvailable : State, GuiState::Update);
    case InstallStatus::Installing: co_return Enter(UpdateState::InstallInProgress, GuiState::Wait);
    case InstallStatus::Installed: co_return Enter(UpdateState::UpToDate, GuiState::Hide);
    case InstallStatus::Failed: co_return Enter(UpdateState::FailedError, GuiState::Update);
  }
  // Each case above leaves by co_return, so only a status that none of them names gets here.
  Log::Error("UpdateManager update status <{0}> is not handled", static_cast<int>(answer->status));
}

void UpdateManager::StartUpdate() {
  if (!Instance) return Log::Error("UpdateManager can not start update because instance is null!");
  if (State != UpdateState::UpdateAvailable) {
    return Log::Error("UpdateManager can not start update because state is {0}!", EnumName(State));
  }
  Log::Info("UpdateManager start update");
  Instance->StartRoutine(Instance->UpdateImmediately());
}

Routine UpdateManager::UpdateImmediately() {
  // Leaving UpdateAvailable here makes StartUpdate refuse another call while the store is at work.
  SetState(UpdateState::InstallInProgress);
  co_await Services::Get().update->StartImmediateUpdate(updateInfoResult);
  // Getting past the await counts as a failure, whatever the call gave back.
  Log::Error("UpdateManager immediate update failed!");
  Enter(UpdateState::FailedError, GuiState::Update);
}

}  // namespace voidlark
