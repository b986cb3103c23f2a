// A visit that logs in, watches a video and plays a PvP match, with the most detailed log: no password, token, ad
// key or device secret reaches the game's log, the server's, or any file that the game writes, in the clear or
// escaped for an address.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/temporary_folder.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "support/relay_server.h"
#include "support/scripts.h"

namespace voidlark {
namespace {

constexpr const char* kVisit = R"(
include @/steps/everything_open.steps
include @/steps/home.steps
wait 3
tap CoinsButton
tap VideoButton
include @/steps/watch_video.steps
wait 1
key Escape
expect state HomeScene within 2
ads off
include @/steps/duel.steps
fly well
expect object Victory within 300
fly off
tap ContinueButton
wait 5
quit
)";

/// Files that are there to hold a secret, and the player's own settings, which name the ad keys.
const std::set<std::string> kKeepers = {"device.id", "sealing.key", "settings.yaml"};

TEST(Secrets, NoneReachesALogOrAFile) {
  setenv("VOIDLARK_LOG", "all", 1);
  const TemporaryFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  create_directories(data);
  ReplaceFile(data / "settings.yaml", "ads: {androidKey: AdKey-Q7xW2v, androidSecret: AdSecret-Z9pK4m}\n");
  const auto visit = WriteScript(folder.path() / "visit.play", kVisit);

  // What went over the wire, seen by a relay in front of the real server.
  std::set<std::string> secrets = {"AdKey-Q7xW2v", "AdSecret-Z9pK4m"};
  int logins = 0;
  RelayServer relay(folder.path() / "server");
  relay.SetHook([&](const HttpRequest& request, HttpReply& reply) {
    if (request.url != "/auth/login" || reply.status != 200) return;
    ++logins;
    secrets.insert(nlohmann::json::parse(request.json).at("password").get<std::string>());
    secrets.insert(nlohmann::json::parse(reply.body).at("token").get<std::string>());
  });

  const Played played = PlayQuietly({.data_dir = data, .server = relay.url()}, visit);
  relay.SetHook(nullptr);
  const std::string& logged = played.output;
  ASSERT_TRUE(played.passed) << logged.substr(logged.size() > 4000 ? logged.size() - 4000 : 0);
  ASSERT_GT(logins, 0);
  ASSERT_THAT(logged, testing::HasSubstr("mediation"));  // the log was on

  for (const char* keeper : {"device.id", "sealing.key"}) {
    const std::string secret = ReadFile(data / keeper).value_or("");
    ASSERT_GE(secret.size(), 16u) << keeper;
    secrets.insert(secret);
  }
  const std::optional<std::string> server_log = ReadFile(relay.log());
  ASSERT_TRUE(server_log);
  std::map<std::string, std::string> written = {{"the log", logged}, {"the server's log", *server_log}};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    const std::string name = relative(entry.path(), data).string();
    if (entry.is_regular_file() && !kKeepers.contains(name)) written[name] = ReadFile(entry.path()).value_or("");
  }
  ASSERT_TRUE(written.contains("analytics.log"));
  for (const std::string& secret : secrets) {
    for (const std::string& form : {secret, EscapeSegment(secret)}) {
      for (const auto& [name, text] : written) {
        EXPECT_EQ(text.find(form), std::string::npos) << "\"" << form << "\" is in " << name;
      }
    }
  }
}

}  // namespace
}  // namespace voidlark
