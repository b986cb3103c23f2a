// The real server's replies, one of them mutated in each visit: the game goes on, or says that the server does not
// answer, and never crashes, catches an exception or loses the profile.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/temporary_folder.h"
#include "support/relay_server.h"
#include "support/scripts.h"

namespace voidlark {
namespace {

/// Logs in, sends the name, reads the boards and the time, and plays a match, with the opponents chosen as `{}` says.
/// Taps that a broken reply may hide are only tried.
constexpr const char* kVisit = R"(
include @/steps/everything_open.steps
include @/steps/home.steps
ads off
wait 3
tap? CloseButton within 1
tap? LeaderboardButton within 2
wait 3
key Escape
wait 1
tap? PvpButton within 2
expect scene Map_Pvp within 10
{}
tap? Pvp1v1Button within 2
tap? StartButton within 2
fly well
wait 200
fly off
tap? ContinueButton within 2
wait 5
quit
)";

/// A simulated rival, whom a pilot flying well outlives, so that the match is uploaded; or, by the developer window,
/// the runs that visits before uploaded, which the game must ask for and read.
constexpr const char* kOpponents[] = {"", "tap? OpponentDropdown within 2\ntap? \"Player\" within 1"};

constexpr const char* kProfileKept = "expect key LevelCompleted 20\n";

/// A value that no reply of the real server holds there.
nlohmann::json OddValue(std::mt19937& random) {
  switch (random() % 9) {
    case 0: return nullptr;
    case 1: return -1;
    case 2: return 0;
    case 3: return 9223372036854775807LL;
    case 4: return 1e300;
    case 5: return "";
    case 6: return std::string(10000, 'x');
    case 7: return nlohmann::json::array({1, "two"});
    default: return nlohmann::json::object({{"odd", true}});
  }
}

/// Replaces one value anywhere in the tree; returns false if `at` ran past its end.
bool ReplaceNth(nlohmann::json& node, int& at, std::mt19937& random) {
  if (at-- == 0) {
    node = OddValue(random);
    return true;
  }
  if (!node.is_structured()) return false;
  for (auto& child : node) {
    if (ReplaceNth(child, at, random)) return true;
  }
  return false;
}

HttpReply Mutate(HttpReply reply, std::mt19937& random, std::string& how) {
  const auto json = nlohmann::json::parse(reply.body, nullptr, /*allow_exceptions=*/false);
  switch (random() % 5) {
    case 0:
    case 1:
      if (!json.is_discarded()) {
        nlohmann::json changed = json;
        int at = static_cast<int>(random() % (json.flatten().size() + 1));
        ReplaceNth(changed, at, random);
        how = "a value replaced: " + changed.dump().substr(0, 200);
        reply.body = changed.dump();
        break;
      }
      [[fallthrough]];
    case 2:
      reply.body.resize(random() % (reply.body.size() + 1));
      how = "cut short: " + reply.body;
      break;
    case 3:
      if (!reply.body.empty()) reply.body[random() % reply.body.size()] ^= static_cast<char>(1 << (random() % 8));
      how = "a bit flipped: " + reply.body.substr(0, 200);
      break;
    default:
      reply.status = std::array{200, 201, 204, 400, 401, 404, 500, 503}[random() % 8];
      how = fmt::format("status {}", reply.status);
  }
  return reply;
}

/// Half the visits race a simulated rival and half recorded runs.
void MutateReplies(int visits) {
  const TemporaryFolder folder;
  const auto kept = WriteScript(folder.path() / "kept.play", kProfileKept);
  RelayServer relay(folder.path() / "server");
  int number = 0;
  const auto play = [&](const std::vector<playtest::Line>& lines) {
    const std::filesystem::path data = folder.path() / fmt::format("visit{}", number);
    return PlayQuietly({.data_dir = data, .server = relay.url(), .developer = true}, lines);
  };

  for (const char* opponents : kOpponents) {
    const auto script = WriteScript(folder.path() / "visit.play", fmt::format(kVisit, opponents));
    std::vector<std::string> asked;
    relay.SetHook([&](const HttpRequest& request, HttpReply&) { asked.push_back(request.verb + " " + request.url); });
    ++number;
    ASSERT_TRUE(play(script).passed);
    const int requests = static_cast<int>(asked.size());
    ASSERT_GT(requests, 5);
    fmt::print("{} visits, each with one of these replies mutated: {}\n", visits / 2, fmt::join(asked, ", "));

    for (int target = 0; target < visits / 2; ++target) {
      // The reply to request number `target` of the visit, counted round.
      int count = 0;
      std::mt19937 random(++number);
      std::string mutated;
      relay.SetHook([&](const HttpRequest& request, HttpReply& reply) {
        if (count++ != target % requests) return;
        std::string how;
        reply = Mutate(std::move(reply), random, how);
        mutated = fmt::format("{} {}: {}", request.verb, request.url, how);
      });
      const Played played = play(script);
      relay.SetHook(nullptr);
      const std::string repeat =
          fmt::format("visit {} of {} requests, with the reply to {}", number, requests, mutated);
      EXPECT_TRUE(played.passed) << repeat << "\n" << played.output;
      const Played opened = play(kept);
      EXPECT_TRUE(opened.passed) << repeat << "\n" << opened.output;
    }
  }
}

TEST(MutatedReplies, EachOfAVisitsRepliesOnce) { MutateReplies(24); }

TEST(LongMutatedReplies, ManyMutationsOfEachReply) { MutateReplies(400); }

}  // namespace
}  // namespace voidlark
