#pragma once

#include <string>

#include "foundation/i_singleton.h"
#include "platform/scene/component.h"
#include "server/records.h"

namespace voidlark {

/// Keeps the device logged in to the server: at launch, when the menu loads or regains focus, and every three seconds
/// until it works. After each login it sends the player's display name.
class UserManager : public Component, public ISingleton {
 public:
  static inline Ref<UserManager> Instance;
  static inline bool LoginInProgress = false;
  /// Turns true again with every change of focus.
  static inline bool LoginAllowed = true;
  static inline bool ResetUserInProgress = false;

  /// Null until a login has succeeded. Do not keep it across a wait.
  static const wire::UserObject* User();
  static bool IsLoggedIn() { return User() != nullptr; }
  static bool UserExists() { return IsLoggedIn(); }

  /// Has the next successful login reset the user on the server.
  static void ResetUser() { ResetUserInProgress = true; }

  SceneObject& gameObject() const override { return object(); }
  void InitializeInstance() override;

  void Login();
  /// Sends the display name.
  void UpdateUser();
  void ChangeID(const std::string& id);

 private:
  void Start() override;
  void OnFocus(bool focused) override;
  void OnSceneLoaded(const std::string& scene);

  Routine TryLoginNextFrame();
  Routine WaitAndLogin();
  void RetryLater();
  Routine SendLogin();
  Routine SendReset();
  Routine SendName();

  bool UpdateUserInProgress = false;
  RoutineHandle loginRoutine;
};

}  // namespace voidlark
