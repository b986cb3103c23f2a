#pragma once

#include "platform/scene/component.h"
#include "platform/services/app_store.h"

namespace voidlark {

/// Checks at start for an update of the game, and covers the game while one is waiting or under way.
class UpdateManager : public Component {
 public:
  enum class UpdateState {
    NotChecked,
    Checking,
    UpToDate,
    UpdateAvailable,
    DownloadInProgress,
    InstallInProgress,
    UnavailableError = 100,
    FailedError,
    UnknownError,
  };
  enum class GuiState { Hide, Update, Wait };

  static inline Ref<UpdateManager> Instance;
  static inline UpdateState State = UpdateState::NotChecked;
  static inline Event<UpdateState> OnStateChange;

  static void Describe(Type<UpdateManager>& type);

  Ref<SceneObject> canvas, updateMessage, waitMessage;

  /// Only while an update is available.
  static void StartUpdate();

 private:
  void Awake() override { Instance = this; }
  void Start() override { StartRoutine(Check()); }

  Routine Check();
  Routine UpdateImmediately();
  static void SetState(UpdateState state);
  void Enter(UpdateState state, GuiState gui);

  UpdateInfo updateInfoResult;
};

}  // namespace voidlark
