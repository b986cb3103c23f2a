#pragma once

#include <optional>
#include <string>

#include "foundation/i_singleton.h"
#include "platform/core/date_time.h"
#include "platform/scene/background.h"
#include "platform/scene/component.h"
#include "server/records.h"

namespace voidlark {

struct HttpRequest;

/// The game's one client of its server. It holds the device's credentials and the login, and has one operation per
/// endpoint. Each returns at once and answers in a later frame:
///
///     const auto page = co_await API::Instance->GetLeaderboard("stars", 1, 1, 3);
///
/// Any failure, and any status but 200, is logged and answers with nothing.
class API : public Component, public ISingleton {
 public:
  using UserObject = wire::UserObject;
  using LoginRequest = wire::LoginRequest;
  using LoginResponse = wire::LoginResponse;
  using LogoutResponse = wire::IdResponse;
  using UpdateUserResponse = wire::IdResponse;
  using ResetUserResponse = wire::IdResponse;
  using UpdateRunResponse = wire::IdResponse;
  using UpdateUserRankResponse = wire::IdResponse;
  using GetServerTimeResponse = wire::GetServerTimeResponse;
  using LeaderboardObject = wire::LeaderboardObject;
  using GetLeaderboardResponse = wire::GetLeaderboardResponse;
  using UserRankObject = wire::UserRankObject;
  using GetOpponentsResponse = wire::GetOpponentsResponse;
  using PvpRunObject = wire::PvpRunObject;
  using WaveObject = wire::WaveObject;
  using EventObject = wire::EventObject;
  using EventID = wire::EventID;

  struct GetServerTimeResult {
    /// The device's local time if the server answered with an error.
    DateTime Time;
    bool Success = false;
  };

  template <class Result>
  using Reply = Pending<std::optional<Result>>;

  static constexpr int PvpRunVersion = wire::kPvpRunVersion;

  static inline Ref<API> Instance;
  /// The credentials are loaded.
  static inline bool IsInitialized = false;

  /// From the last successful login; a failed one changes neither.
  std::optional<std::string> Token;
  std::optional<UserObject> User;

  SceneObject& gameObject() const override { return object(); }
  void InitializeInstance() override { KeepFirstCopy(Instance, *this); }

  /// Creates them on the very first start.
  void LoadCredentials();

  Reply<UserObject> Login();
  Reply<std::string> Logout();

  // Those that change something answer with its id.
  Reply<UserObject> GetUser(const std::string& id);
  Reply<std::string> UpdateUser(const std::string& id, const UserObject::Data& data);
  Reply<std::string> ResetUser(const std::string& id);

  Reply<std::string> UpdateRun(const std::string& userId, const PvpRunObject& run);
  Reply<GetOpponentsResponse> GetOpponentsByCombatPower(float minCombatPower, float maxCombatPower, int count,
                                                        const std::string& gameMode);
  Reply<GetOpponentsResponse> GetOpponentsByGameId(const std::string& gameId, const std::string& gameMode);

  Reply<GetLeaderboardResponse> GetLeaderboard(const std::string& leaderboardId, int version, int from, int to);
  Reply<UserRankObject> GetUserRank(const std::string& userId, const std::string& leaderboardId, int version);
  Reply<std::string> UpdateUserRank(const std::string& userId, const std::string& leaderboardId, int version,
                                    const UserRankObject& data);

  /// Unlike the others, it throws to whoever awaits it when no readable reply came.
  Pending<GetServerTimeResult> GetServerTime();

 private:
  struct Call;

  void Start() override { LoadCredentials(); }
  void OnFocus(bool focused) override;

  void InitializeUser(const std::string& selectedName);
  void OnUserInitialized();
  /// A password that was worked out again, as the stored one could not be unsealed, has been let in: it is sealed anew.
  void OnCredentialsAccepted();
  /// If the password was worked out again and turned away, neither the sealing key nor the device that made it is left:
  /// the game becomes a new device, with a login of its own, and tells the player.
  void OnCredentialsRefused();

  HttpRequest RequestFor(const Call& call) const;
  /// `read` turns a 200 reply's body into a record on a worker; `apply` turns that into the result on the main thread.
  template <class Read, class Apply = std::identity>
  auto Send(const Call& call, Read read, Apply apply = {});

  std::string Username;
  std::string Password;
  bool passwordGuessed_ = false;
};

}  // namespace voidlark
