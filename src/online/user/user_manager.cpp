/*
 * Runs the login loop. Start, a regained focus and a loaded menu lead to Login, which schedules a
 * retry or starts SendLogin; that one carries out a pending reset and sends the display name, or
 * schedules another try. LoginInProgress keeps logins from overlapping, and loginRoutine allows
 * one waiting retry at a time. The user itself lives in API::Instance, so a login shows here as
 * User() no longer being null.
 */
#include "online/user/user_manager.h"

#include "foundation/scene_names.h"
#include "foundation/timer.h"
#include "online/client/api.h"
#include "online/user/user_name.h"
#include "platform/net/url.h"
#include "platform/scene/scenes.h"
#include "platform/text/text_units.h"

namespace voidlark {
namespace {

constexpr float kRetrySeconds = 3;

/// Why the name cannot be sent now; null if it can.
const char* NamePushObstacle() {
  // Tested from the ground up, so the message names the first thing that is not ready.
  if (!API::Instance) return "UpdateUser failed: Server API instance is null!";
  if (!API::IsInitialized) return "UpdateUser failed: Server API is not initialized!";
  if (UserManager::LoginInProgress) return "UpdateUser failed: Login is in progress!";
  if (!UserManager::IsLoggedIn()) return "User data download failed!";
  return nullptr;
}

}  // namespace

const wire::UserObject* UserManager::User() {
  return API::Instance && API::Instance->User ? &*API::Instance->User : nullptr;
}

void UserManager::InitializeInstance() {
  // Only the copy that is kept subscribes, so a duplicate does not react to scenes as well.
  if (KeepFirstCopy(Instance, *this)) Scenes::loaded().Subscribe(this, &UserManager::OnSceneLoaded);
}

void UserManager::Start() {
  // While LoginAllowed is true this logs in even if a user is already there, unlike
  // TryLoginNextFrame, which then does nothing.
  if ((LoginAllowed || !IsLoggedIn()) && !LoginInProgress) Timer::InvokeNextFrame(this, [] { Instance->Login(); });
}

void UserManager::OnFocus(bool focused) {
  LoginAllowed = true;
  if (focused && Scenes::active_name() == scenes::kMain && !LoginInProgress) Login();
}

void UserManager::OnSceneLoaded(const std::string& scene) {
  if (scene == scenes::kMain) StartRoutine(TryLoginNextFrame());
}

Routine UserManager::TryLoginNextFrame() {
  co_await NextFrame();
  if (!IsLoggedIn() && !LoginInProgress && LoginAllowed) Login();
}

Routine UserManager::WaitAndLogin() {
  co_await RealSeconds(kRetrySeconds);
  // Cleared before Login, which may call RetryLater again; with the handle still set that call
  // would do nothing, and the retries would end after one.
  loginRoutine = {};
  Login();
}

void UserManager::RetryLater() {
  // Several failed calls during one wait share a single retry.
  if (!loginRoutine) loginRoutine = StartRoutine(WaitAndLogin());
}

void UserManager::Login() {
  if (!API::IsInitialized) {
    RetryLater();
  } else if (!LoginInProgress && LoginAllowed) {
    StartTask(SendLogin());
  }
}

Routine UserManager::SendLogin() {
  const auto reply = API::Instance->Login();
  LoginInProgress = true;
  const auto user = co_await reply;
  if (user) {
    // The reset may change the id, so it has to finish before the name is sent under that id.
    // LoginInProgress stays true meanwhile and holds off a second login.
    if (ResetUserInProgress) co_await SendReset();
    Log::Info("User is logged in");
  }
  // Lowered before UpdateUser, because NamePushObstacle refuses to send while a login is in
  // progress.
  LoginInProgress = false;
  IsLoggedIn() ? UpdateUser() : RetryLater();
}

Routine UserManager::SendReset() {
  const auto id = co_await API::Instance->ResetUser(User()->id);
  if (!id) {
    // ResetUserInProgress stays true here, so the next successful login tries the reset again.
    Log::Error("Reset user failed!");
    co_return;
  }
  Log::Info("Reset user successful!");
  ResetUserInProgress = false;
  ChangeID(*id);
}

void UserManager::UpdateUser() {
  // A call that comes while a name is being sent is dropped, not queued.
  if (UpdateUserInProgress) return;
  if (const char* obstacle = NamePushObstacle()) return Log::Error("{}", obstacle);
  StartTask(SendName());
}

Routine UserManager::SendName() {
  // The name screen may never have been opened in this run, and the placeholder must not replace the real name.
  UserName::HomeInit();
  const API::UserObject::Data data{FirstTextUnits(UserName::Name, UserName::maxCharacters)};
  UpdateUserInProgress = true;
  const auto id = co_await API::Instance->UpdateUser(User()->id, data);
  if (id) ChangeID(*id);
  UpdateUserInProgress = false;
}

void UserManager::ChangeID(const std::string& id) {
  // SendReset and SendName call this after a wait, so the user is tested anew before it is written
  // to.
  if (!IsLoggedIn()) return Log::Error("Can't change user id because user is null");
  // A reply without a usable id would otherwise fail every request until the next login.
  if (IsSegment(id)) API::Instance->User->id = id;
}

}  // namespace voidlark
