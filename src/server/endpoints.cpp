/*
 * Answers each request from a table of endpoints. The target is cut into unescaped segments and
 * compared with the table's patterns; the first entry that fits supplies the arguments, the access
 * check fills in the user, and the entry's function returns JSON. Functions turn a request down by
 * throwing a `Refusal`, which `Answer` converts into a reply with its status; other exceptions are
 * logged and become a 500. The functions count on this order, since they read arguments by
 * position and take the user's id from the access check.
 */
#include "server/endpoints.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/net/url.h"
#include "server/parse_number.h"
#include "server/records.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

using wire::ToJson;

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

constexpr std::size_t kMaxCredentialBytes = 256;
/// For display names, ids and game modes.
constexpr std::size_t kMaxNameBytes = 64;

/// A request that is turned down, and the status that says why.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int status;
};

// Both limits are inclusive and count bytes, not characters, so names in multi-byte letters reach
// them sooner. A minimum of 0 lets an empty text through.
void RequireLength(std::string_view what, std::string_view text, std::size_t min, std::size_t max = kMaxNameBytes) {
  if (text.size() < min || text.size() > max) {
    throw Refusal(kBadRequest, fmt::format("{} must have {} to {} bytes", what, min, max));
  }
}

/// A request matched to its endpoint.
struct Call {
  // `index` counts the pattern's stars from 0 and must be below their number; fixed segments do
  // not count.
  template <class Number>
  Number NumberAt(std::size_t index) const {
    if (const auto number = wire::ParseNumber<Number>(args[index])) return *number;
    throw Refusal(kBadRequest, "the address holds a malformed number");
  }

  template <class Record>
  Record Body() const {
    // A body that cannot be parsed is the sender's mistake. Left alone, the error would reach
    // `Answer` as a plain exception and go out as a 500.
    try {
      return wire::FromJson<Record>(request.body);
    } catch (const std::runtime_error& error) {
      throw Refusal(kBadRequest, error.what());
    }
  }

  // These are references, so a call must not outlive the `Answer` that made it.
  const Request& request;
  Store& store;
  const wire::RunRules& runs;
  /// The segments that the pattern's stars stood for.
  std::vector<std::string> args;
  /// Whose token came with it; empty on an endpoint open to anyone.
  std::string userId{};
};

std::string IdReply(std::string id) { return ToJson(wire::IdResponse{std::move(id)}); }

std::string Login(const Call& call) {
  const auto credentials = call.Body<wire::LoginRequest>();
  RequireLength("username", credentials.username, 1, kMaxCredentialBytes);
  RequireLength("password", credentials.password, 1, kMaxCredentialBytes);
  const auto login = call.store.Login(credentials);
  // One message covers both cases, so the reply does not tell whether the username exists.
  if (!login) throw Refusal(kUnauthorized, "wrong username or password");
  return ToJson(*login);
}

std::string Logout(const Call& call) {
  call.store.Logout(call.request.token);
  return IdReply(call.userId);
}

std::string GetUser(const Call& call) {
  auto user = call.store.FindUser(call.args[0]);
  if (!user) throw Refusal(kNotFound, "no such user");
  // Any logged-in user may look up any other, but the login name is shown only to its owner.
  if (user->id != call.userId) user->username.clear();
  return ToJson(*user);
}

std::string UpdateUser(const Call& call) {
  const auto data = call.Body<wire::UserObject::Data>();
  // An empty name is accepted; only the upper limit matters here.
  RequireLength("name", data.name, 0);
  call.store.Rename(call.userId, data.name);
  return IdReply(call.userId);
}

std::string ResetUser(const Call& call) {
  call.store.Reset(call.userId);
  return IdReply(call.userId);
}

// An upload's address says whose it is and where it goes, whatever its body claims.
std::string UpdateRun(const Call& call) {
  auto run = call.Body<wire::PvpRunObject>();
  run.userId = call.userId;
  run.version = call.NumberAt<int>(1);
  RequireLength("gameId", run.gameId, 1);
  RequireLength("gameMode", run.gameMode, 1);
  // Runs that no game could have flown would crowd out the real ones of their combat power.
  if (!wire::IsPlayableRun(run, call.runs)) throw Refusal(kBadRequest, "the run could not have been flown");
  return IdReply(call.store.SaveRun(std::move(run)));
}

std::string UpdateUserRank(const Call& call) {
  auto rank = call.Body<wire::UserRankObject>();
  // Address and token agree on the user here, because the endpoint is open to the owner only.
  rank.userId = call.userId;
  rank.version = call.NumberAt<int>(1);
  rank.leaderboardId = call.args[2];
  RequireLength("leaderboardId", rank.leaderboardId, 1);
  RequireLength("leaderboardType", rank.leaderboardType, 0);
  return IdReply(call.store.SaveRank(rank));
}

std::string OpponentsByCombatPower(const Call& call) {
  // The arguments are not in the order of the calls: in /opponents/3/combat-power/0.8/1.2/5/x, the
  // 3 and the x go into the search, while 0.8, 1.2 and 5 are passed on their own. The first is a
  // version number and not a user, so the searcher comes from the token.
  const RunSearch search{call.userId, call.NumberAt<int>(0), call.args[4]};
  return ToJson(wire::GetOpponentsResponse{
      call.store.RunsByCombatPower(search, call.NumberAt<float>(1), call.NumberAt<float>(2), call.NumberAt<int>(3))});
}

std::string OpponentsByGameId(const Call& call) {
  const RunSearch search{call.userId, call.NumberAt<int>(0), call.args[2]};
  return ToJson(wire::GetOpponentsResponse{call.store.RunsByGameId(search, call.args[1])});
}

std::string GetLeaderboard(const Call& call) {
  // The board comes first in this address, whereas in the three-star addresses the user does and
  // the board is last.
  const BoardKey board{call.args[0], call.NumberAt<int>(1)};
  return ToJson(call.store.Page(call.userId, board, call.NumberAt<int>(2), call.NumberAt<int>(3)));
}

std::string GetUserRank(const Call& call) {
  // The arguments are user, version, board; the key takes the last two the other way round. The
  // user may be someone other than the caller.
  const auto rank = call.store.FindRank(call.args[0], {call.args[2], call.NumberAt<int>(1)});
  if (!rank) throw Refusal(kNotFound, "no such entry");
  return ToJson(*rank);
}

std::string ServerTime(const Call&) {
  return ToJson(wire::GetServerTimeResponse{DateTime::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffZ")});
}

// The record holds nothing private and is the same for every app, so the key and secret are not looked at.
std::string Mediation(const Call&) {
  return ToJson(wire::MediationData{.version = "1",
                                    .admob = {.interstitial_ad_unit_id = "voidlark/interstitial",
                                              .rewarded_video_ad_unit_id = "voidlark/rewarded",
                                              .smart_banner = "voidlark/banner"},
                                    .interstitial_timer = 120,
                                    .interstitial = {"admob", "chartboost"},
                                    .rewarded = {"admob", "chartboost"},
                                    .app_version = 1});
}

// Touches neither the store nor the arguments, so it answers as long as requests are served at
// all.
std::string Probe(const Call&) { return "{}"; }

enum class Access {
  kAnyone,
  kLoggedIn,
  kOwner,  ///< only the user whose id is the first argument
};

struct Endpoint {
  std::string_view verb;
  std::string_view pattern;
  Access access;
  std::string (*answer)(const Call&);
};

// The first entry that fits wins, though at present no request fits two: entries with the same
// verb differ in length or in a fixed segment. An entry with `kOwner` must have the user's id as
// its first star, because `Authorize` compares that argument.
constexpr Endpoint kEndpoints[] = {
    {"POST", "/auth/login", Access::kAnyone, Login},
    {"GET", "/auth/logout", Access::kLoggedIn, Logout},
    {"GET", "/users/*", Access::kLoggedIn, GetUser},
    {"PUT", "/users/*", Access::kOwner, UpdateUser},
    {"DELETE", "/users/*", Access::kOwner, ResetUser},
    {"PUT", "/runs/*/*", Access::kOwner, UpdateRun},
    {"GET", "/opponents/*/combat-power/*/*/*/*", Access::kLoggedIn, OpponentsByCombatPower},
    {"GET", "/opponents/*/game-id/*/*", Access::kLoggedIn, OpponentsByGameId},
    {"GET", "/leaderboards/*/*/*/*", Access::kLoggedIn, GetLeaderboard},
    {"GET", "/leaderboards/*/*/*", Access::kLoggedIn, GetUserRank},
    {"PUT", "/leaderboards/*/*/*", Access::kOwner, UpdateUserRank},
    {"GET", "/server-time", Access::kAnyone, ServerTime},
    {"GET", "/api/mediation/*/*/*", Access::kAnyone, Mediation},
    {"GET", "/probe", Access::kAnyone, Probe},
};

std::vector<std::string> Segments(std::string_view path) {
  std::vector<std::string> segments;
  // Cutting comes before unescaping, so /users/a%2Fb gives "", "users" and "a/b". The `<=` keeps
  // the empty segment after a final slash, which is why /probe/ does not fit /probe.
  for (std::size_t start = 0; start <= path.size();) {
    // Without another slash `find` returns `npos`, and the minimum turns that into the end of the
    // path.
    const std::size_t end = std::min(path.find('/', start), path.size());
    auto segment = UnescapeSegment(path.substr(start, end - start));
    if (!segment) throw Refusal(kBadRequest, "the address holds a malformed escape");
    segments.push_back(std::move(*segment));
    start = end + 1;
  }
  return segments;
}

/// The arguments, if the path fits the pattern.
std::optional<std::vector<std::string>> Match(std::string_view pattern, const std::vector<std::string>& path) {
  // The pattern is cut by the same function, so both lists begin with the empty segment before the
  // first slash.
  const std::vector<std::string> expected = Segments(pattern);
  if (expected.size() != path.size()) return std::nullopt;
  std::vector<std::string> args;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // A star accepts any segment, even an empty one, so checking the value is left to the
    // endpoint.
    if (expected[i] == "*") {
      args.push_back(path[i]);
    } else if (expected[i] != path[i]) {
      return std::nullopt;
    }
  }
  return args;
}

void Authorize(Call& call, Access access) {
  if (access == Access::kAnyone) return;
  const auto userId = call.store.UserIdOf(call.request.token);
  // Checked before ownership: a missing login is a 401, and only a known user can get the 403.
  if (!userId) throw Refusal(kUnauthorized, "not logged in");
  if (access == Access::kOwner && call.args[0] != *userId) throw Refusal(kForbidden, "that belongs to another user");
  call.userId = *userId;
}

}  // namespace

// Has to match the login entry in the table; if that address changes without this one, logins are
// no longer reported as slow.
bool TakesLong(const Request& request) { return request.verb == "POST" && request.target == "/auth/login"; }

Reply ErrorReply(int status, std::string message) { return {status, ToJson(wire::ErrorResponse{std::move(message)})}; }

Reply Answer(const Request& request, Store& store, const wire::RunRules& runs) {
  try {
    // The query is dropped before cutting; without a question mark `npos` keeps the whole target.
    // This stands inside the `try` because a malformed escape throws a `Refusal`.
    const std::vector<std::string> path = Segments(request.target.substr(0, request.target.find('?')));
    for (const Endpoint& endpoint : kEndpoints) {
      // A known address with the wrong verb is skipped like an unknown one and ends in the 404
      // below.
      auto args = endpoint.verb == request.verb ? Match(endpoint.pattern, path) : std::nullopt;
      if (!args) continue;
      Call call{request, store, runs, std::move(*args)};
      // Must come before the endpoint's function, which uses `userId` without checking it.
      Authorize(call, endpoint.access);
      return {.json = endpoint.answer(call)};
    }
    return ErrorReply(kNotFound, "no such endpoint");
  } catch (const Refusal& refusal) {
    // This handler has to stay ahead of the general one: `Refusal` is a `std::exception` too, and
    // its status would be lost there.
    return ErrorReply(refusal.status, refusal.what());
  } catch (const std::exception& error) {
    Log::Fault("The server could not answer a request: {}", error.what());
    // The cause goes to the log only; the client gets a fixed message.
    return ErrorReply(kServerError, "the server failed");
  }
}

}  // namespace voidlark::server
