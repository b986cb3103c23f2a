/*
 * Turns each server operation into an HTTP request, sends it on a worker and answers on the main
 * thread. An operation describes itself in a `Call`; `Send` builds the request, parses a 200 body
 * with `read` on the worker and hands the record to `apply` on the main thread. A failure in
 * building, sending or reading ends in an empty answer. `Login` stores the token that `RequestFor`
 * puts on later requests, and `Logout` drops it. `GetServerTime` bypasses `Send`, since its caller
 * gets exceptions or a fallback time instead.
 */
#include "online/client/api.h"

#include "online/client/api_logger.h"
#include "platform/net/network.h"
#include "platform/net/url.h"

namespace voidlark {

using wire::FromJson;
using wire::ToJson;

/// One request, and how it is logged.
struct API::Call {
  // The first two go to `APILogger`, which is silent while switched off, and differ only in
  // whether a refusal is logged as an error. `Console` bypasses it, so its lines appear either
  // way.
  enum class LogTo { RestLog, RestLogWithErrors, Console };

  void Note(const std::string& line) const { log == LogTo::Console ? Log::Info("{}", line) : APILogger::Log(line); }

  void NoteRefusal(const std::string& url, const std::string& body) const {
    std::string reason;
    try {
      reason = FromJson<wire::ErrorResponse>(body).error;
    } catch (const std::exception& unreadable) {
      // A refusal need not carry the expected JSON. The parser's complaint then stands in for the
      // reason, so the refusal is still logged and no exception leaves here.
      reason = unreadable.what();
    }
    const std::string line = fmt::format("{0}: {1}", url, reason);
    log == LogTo::RestLogWithErrors ? APILogger::LogError(line) : Note(line);
  }

  void NoteFailure(const std::exception& failure) const {
    log == LogTo::Console ? Log::Error("{}", failure.what()) : APILogger::LogException(failure);
  }

  // The bare pointers in this struct are copied to the worker with the call, so they must point to
  // storage that outlives the request, as string literals do.
  const char* name;
  const char* verb = "GET";
  /// Each is escaped into one segment of the address.
  std::vector<std::string> path;
  std::string body;
  LogTo log = LogTo::RestLog;
  /// Follows "requested" in the log.
  std::string detail;
  /// If set, the address or the reply's body is written to the console after this. Never for a reply with a token.
  const char* urlLabel = nullptr;
  const char* bodyLabel = nullptr;
  /// Runs on the main thread, before the answer, when the server refuses who is asking.
  void (API::*refused)() = nullptr;
};

namespace {

template <class Number>
std::string Text(Number number) {
  // fmt ignores the locale here, so 12.5f becomes "12.5" in an address, not "12,5".
  return fmt::to_string(number);
}

std::string ReadId(std::string_view body) { return FromJson<wire::IdResponse>(body).id; }

// Runs on the worker as the `read` of `Login`, so a throw here makes the login fail before `Token`
// or `User` is touched. A line feed in the token, code 10, is below the space, 32, and is enough
// for that.
API::LoginResponse ReadLogin(std::string_view body) {
  auto login = FromJson<API::LoginResponse>(body);
  // The token goes into a header and the id into addresses, so one that cannot would fail every later request.
  const bool usableToken = !login.token.empty() && std::ranges::all_of(login.token, [](char c) { return c >= ' '; });
  if (!usableToken || !IsSegment(login.user.id)) throw std::runtime_error("the login reply lacks a token or a user id");
  return login;
}

}  // namespace

// Reads `Token`, which `apply` changes on the main thread, so call it there and not from a worker.
// `GetLeaderboard("stars", 1, 1, 3)` adds "/leaderboards/stars/1/1/3" to the server's address. A
// segment that cannot be escaped throws `std::invalid_argument`.
HttpRequest API::RequestFor(const Call& call) const {
  HttpRequest request{.verb = call.verb, .url = Network::ServerUrl(), .json = call.body};
  for (const std::string& segment : call.path) request.url += '/' + EscapeSegment(segment);
  if (Token) request.headers["Token"] = *Token;
  return request;
}

template <class Read, class Apply>
auto API::Send(const Call& call, Read read, Apply apply) {
  using Record = std::invoke_result_t<Read, std::string_view>;
  // The result type follows from the two steps; `decay_t` is needed because the default
  // `std::identity` returns a reference. The lambdas' copies of `reply` resolve the same pending
  // answer that the caller gets.
  const Reply<std::decay_t<std::invoke_result_t<Apply, Record>>> reply;
  const Ref<API> self = this;
  const auto fail = [reply] { reply.Resolve(std::nullopt); };

  call.Note(fmt::format("{} requested{}", call.name, call.detail));
  HttpRequest request;
  try {
    request = RequestFor(call);
  } catch (const std::invalid_argument& badSegment) {
    call.NoteFailure(badSegment);
    // Even this early failure is answered through `Background`, so the caller holds the reply
    // before it resolves, as on the other paths.
    Background::Later(self, fail);
    return reply;
  }
  if (call.urlLabel) Log::Info("{}{}", call.urlLabel, request.url);

  // `Prepare` runs now, on the calling thread; only the prepared `send` goes to the worker. The
  // function that the job returns is run on the main thread.
  Background::Post([=, url = request.url, send = Network::Prepare(request)]() -> std::function<void()> {
    try {
      const HttpReply answer = send();
      // Written before the status check and the parsing, so a body that `read` rejects can still
      // be seen.
      if (call.bodyLabel) Log::Info("{}{}", call.bodyLabel, answer.body);
      if (answer.status == kHttpOk) {
        // `read` runs in this capture, still on the worker, so its exceptions reach the catch
        // below.
        return [=, record = read(answer.body)] {
          // The `apply` of `Login` and `Logout` writes through a bare `this`, so it must not run
          // once the component is gone.
          if (!self) return fail();
          reply.Resolve(apply(record));
          call.Note(fmt::format("{} successful", call.name));
        };
      }
      call.NoteRefusal(url, answer.body);
      // Only a 401 says that the credentials were turned away; another status, such as 500, must
      // leave them alone. As the handler runs before `fail`, a caller that retries on the empty
      // answer already uses any renewed login.
      if (answer.status == kHttpUnauthorized && call.refused) {
        return [=] {
          if (self) (self.get()->*call.refused)();
          fail();
        };
      }
    } catch (const std::exception& failure) {
      call.NoteFailure(failure);
    }
    return fail;
  });
  return reply;
}

API::Reply<API::UserObject> API::Login() {
  // The body is built at once from the stored strings, which are empty until `LoadCredentials` has
  // run.
  const Call call{.name = "Login",
                  .verb = "POST",
                  .path = {"auth", "login"},
                  .body = ToJson(LoginRequest{Username, Password}),
                  .refused = &API::OnCredentialsRefused};
  return Send(call, ReadLogin, [this](const LoginResponse& login) {
    Token = login.token;
    User = login.user;
    OnCredentialsAccepted();
    return login.user;
  });
}

API::Reply<std::string> API::Logout() {
  // The login is forgotten only once the server has confirmed; after a failed logout the client
  // still holds its token.
  return Send({.name = "Logout", .path = {"auth", "logout"}}, ReadId, [this](const std::string& id) {
    Token.reset();
    User.reset();
    return id;
  });
}

API::Reply<API::UserObject> API::GetUser(const std::string& id) {
  return Send(
      {
          .name = "GetUser",
          .path = {"users", id},
          .log = Call::LogTo::RestLogWithErrors,
          .bodyLabel = "GetUser response: ",
      },
      FromJson<UserObject>);
}

API::Reply<std::string> API::UpdateUser(const std::string& id, const UserObject::Data& data) {
  return Send({.name = "UpdateUser",
               .verb = "PUT",
               .path = {"users", id},
               .body = ToJson(data),
               .log = Call::LogTo::RestLogWithErrors},
              ReadId);
}

API::Reply<std::string> API::ResetUser(const std::string& id) {
  return Send({.name = "ResetUser", .verb = "DELETE", .path = {"users", id}}, ReadId);
}

API::Reply<std::string> API::UpdateRun(const std::string& userId, const PvpRunObject& run) {
  // The upload and both opponent queries put the same `PvpRunVersion` into their addresses, so
  // they must keep agreeing on it.
  return Send({.name = "UpdateRun",
               .verb = "PUT",
               .path = {"runs", userId, Text(PvpRunVersion)},
               .body = ToJson(run),
               .log = Call::LogTo::Console,
               .detail = " (" + run.gameMode + ")"},
              ReadId);
}

API::Reply<API::GetOpponentsResponse> API::GetOpponentsByCombatPower(float minCombatPower, float maxCombatPower,
                                                                     int count, const std::string& gameMode) {
  // The order of the segments is the server's contract: 80.5, 120.5 and 5 end in
  // "combat-power/80.5/120.5/5/" and the mode.
  return Send({.name = "GetOpponentsByCombatPower",
               .path = {"opponents", Text(PvpRunVersion), "combat-power", Text(minCombatPower), Text(maxCombatPower),
                        Text(count), gameMode},
               .log = Call::LogTo::Console,
               .detail = " (" + gameMode + ")",
               .bodyLabel = "GetOpponentsByCombatPower response: "},
              FromJson<GetOpponentsResponse>);
}

API::Reply<API::GetOpponentsResponse> API::GetOpponentsByGameId(const std::string& gameId,
                                                                const std::string& gameMode) {
  return Send({.name = "GetOpponentsByGameId",
               .path = {"opponents", Text(PvpRunVersion), "game-id", gameId, gameMode},
               .log = Call::LogTo::Console,
               .bodyLabel = "GetOpponentsByGameId response: "},
              FromJson<GetOpponentsResponse>);
}

API::Reply<API::GetLeaderboardResponse> API::GetLeaderboard(const std::string& leaderboardId, int version, int from,
                                                            int to) {
  return Send({.name = "GetLeaderboard",
               .path = {"leaderboards", leaderboardId, Text(version), Text(from), Text(to)},
               .urlLabel = "GetLeaderboardURL: ",
               .bodyLabel = "GetLeaderboardResponse: "},
              FromJson<GetLeaderboardResponse>);
}

API::Reply<API::UserRankObject> API::GetUserRank(const std::string& userId, const std::string& leaderboardId,
                                                 int version) {
  // Here the user comes first and the leaderboard last, unlike in `GetLeaderboard`: "u1", version
  // 1 and "stars" give "leaderboards/u1/1/stars". `UpdateUserRank` writes to the same address.
  return Send({.name = "GetUserRank",
               .path = {"leaderboards", userId, Text(version), leaderboardId},
               .log = Call::LogTo::RestLogWithErrors,
               .bodyLabel = "GetUserRank response: "},
              FromJson<UserRankObject>);
}

API::Reply<std::string> API::UpdateUserRank(const std::string& userId, const std::string& leaderboardId, int version,
                                            const UserRankObject& data) {
  return Send({.name = "UpdateUserRank",
               .verb = "PUT",
               .path = {"leaderboards", userId, Text(version), leaderboardId},
               .body = ToJson(data),
               .log = Call::LogTo::RestLogWithErrors},
              ReadId);
}

Pending<API::GetServerTimeResult> API::GetServerTime() {
  const HttpRequest request = RequestFor({.name = "GetServerTime", .path = {"server-time"}});
  return Background::Run([url = request.url, send = Network::Prepare(request)] {
    const HttpReply answer = send();
    if (answer.status != kHttpOk) {
      // If the error body cannot be parsed either, this throws, and the awaiting caller gets the
      // exception instead of the device's time.
      APILogger::LogFormat("{0}: {1}", url, FromJson<wire::ErrorResponse>(answer.body).error);
      return GetServerTimeResult{DateTime::Now(), false};
    }
    const auto time = DateTime::ParseIso(FromJson<GetServerTimeResponse>(answer.body).time);
    if (!time) throw std::runtime_error("the server's time is not a date");
    return GetServerTimeResult{*time, true};
  });
}

void API::OnFocus(bool focused) { focused ? APILogger::Load() : APILogger::Save(); }

}  // namespace voidlark
