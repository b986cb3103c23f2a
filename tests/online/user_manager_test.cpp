#include "online/user/user_manager.h"

#include <atomic>

#include "platform/input/input.h"
#include "platform/storage/prefs.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UserManagerTest : public OnlineTest {
 protected:
  void Launch(const std::string& scene) {
    LoadScene("[]", scene);
    ConnectToScript([](const HttpRequest& request) -> HttpReply {
      if (request.verb == "POST") return {loginStatus, R"({"token":"t","user":{"id":"old"}})"};
      return {200, request.verb == "DELETE" ? R"({"id":"new"})" : "{}"};
    });
    CreateService("online/user_manager");
    Frames(6);
  }

  void Refocus() {
    Input::SetFocus(false);
    Input::SetFocus(true);
    Frames(6);
  }

  static inline std::atomic<int> loginStatus = 200;
};

TEST_F(UserManagerTest, LogsInAndSendsTheStoredNameCutBetweenCharacters) {
  Prefs::SetString("UserName", "Thirteen-long🚀and more");
  Launch("Fight");
  EXPECT_EQ(UserManager::User()->id, "old") << "a reply without an id changes nothing";
  EXPECT_EQ(requests_seen.back().json, R"({"name":"Thirteen-long"})");
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /auth/login", "PUT /users/old"));

  Refocus();
  LoadScene("[]", "Main");
  Frames(6);
  EXPECT_THAT(TakeRequests(), IsEmpty());

  UserManager::Instance->UpdateUser();
  UserManager::Instance->UpdateUser();
  EXPECT_THAT(TakeRequests(), ElementsAre("PUT /users/old"));
}

TEST_F(UserManagerTest, RetriesEveryThreeRealSecondsUntilAUserIsHeld) {
  loginStatus = 503;
  Time::SetScale(0);
  Launch("Main");
  Refocus();  // another failure must not start a second chain of retries
  TakeRequests();
  Play(6.5f);
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /auth/login", "POST /auth/login"));

  loginStatus = 200;
  Play(3);
  EXPECT_TRUE(UserManager::IsLoggedIn());
  TakeRequests();

  loginStatus = 503;
  Refocus();
  Play(7);
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /auth/login", "PUT /users/old"));
}

TEST_F(UserManagerTest, APendingResetComesBetweenTheLoginAndTheName) {
  UserManager::ResetUser();
  Launch("Main");
  EXPECT_THAT(TakeRequests(), ElementsAre("POST /auth/login", "DELETE /users/old", "PUT /users/new"));
  EXPECT_FALSE(UserManager::ResetUserInProgress);
}

}  // namespace
}  // namespace voidlark
