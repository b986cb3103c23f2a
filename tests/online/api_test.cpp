/*
 * Tests the client's API against a game server in this process, over HTTP and HTTPS, and against
 * scripted replies for the cases a healthy server does not produce. Login fills User and Token,
 * which later calls use to say who is asking; a refused login or a logout is judged by what is
 * left in them. The credentials behind it are spread over the preferences and two files in the
 * data folder, and a change to them takes effect only after LoadCredentials.
 */
#include "online/client/api.h"

#include "online/client/api_logger.h"
#include "platform/net/crypto.h"
#include "platform/net/device_secrets.h"
#include "platform/net/reachability.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ApiTest : public OnlineTest {
 protected:
  /// Starts over as a new player, and returns the earlier one's id.
  std::string BecomeSomeoneElse() {
    const std::string earlier = api().User->id;
    // Another name is enough to be another player; the password stays. LoadCredentials must run
    // before Login, or the old name would be sent again.
    Prefs::SetString("api_username", "someone else");
    api().LoadCredentials();
    EXPECT_TRUE(Await(api().Login()));
    return earlier;
  }
};

/// The parameter says whether the real server is reached over HTTPS.
class ApiOverTheWire : public ApiTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (!GetParam()) return Connect();
    // The certificate names the address the client connects to, and the client is told to trust
    // exactly this one.
    const TestCertificate own(data_folder.path() / "own", "IP:127.0.0.1");
    secure.emplace(server::GameServer::Options{.dataDir = data_folder.path(),
                                               .certificate = own.certificate,
                                               .privateKey = own.key,
                                               .runs = wire::ReadRunRules()});
    Connect(secure->url(), own.certificate);
  }

  // Empty in the plain runs. As a member it outlives SetUp and serves for the whole test.
  std::optional<server::GameServer> secure;
};

INSTANTIATE_TEST_SUITE_P(Https, ApiOverTheWire, testing::Bool());

TEST_P(ApiOverTheWire, ReachesEveryEndpoint) {
  // The server runs in this process and reads the same clock, so its answer can be compared to the
  // second.
  DeviceClock::Set(DateTime(2027, 3, 7, 18, 30, 0, DateTime::Kind::Utc));
  const auto time = Await(api().GetServerTime());
  EXPECT_TRUE(time.Success);
  EXPECT_EQ(time.Time.Format("yyyy-MM-dd HH:mm:ss"), "2027-03-07 18:30:00");

  const std::string ann = Await(api().Login()).value().id;
  const std::string board = "stars/of the week?";  // stays one segment
  // The run has a combat power of 100, which the search from 94.5 to 105 below must find. It is
  // stored for Ai2v2 and is still offered to a search for Player2v2.
  API::PvpRunObject run({{"scouts", 2}}, 100, "Ai2v2");
  run.data.runtimeEvents = {{0.2f, wire::EventID::StartWave, 0}, {5, wire::EventID::LoseLife, 1}};
  run.runtime = 5;
  EXPECT_EQ(Await(api().UpdateUser(ann, {"Änn"})), ann);
  EXPECT_TRUE(Await(api().UpdateRun(ann, run)));
  EXPECT_TRUE(Await(api().UpdateUserRank(ann, board, 1, {.leaderboardType = "stars", .value = 12.5f})));
  EXPECT_EQ(Await(api().GetUserRank(ann, board, 1)).value().leaderboardId, board);

  // From here another player asks, so Ann's name, score and run must come from what the server
  // stored under her id.
  BecomeSomeoneElse();
  EXPECT_EQ(Await(api().GetLeaderboard(board, 1, 1, 3)).value().leaderboard.at(0).value, 12.5f);
  EXPECT_EQ(Await(api().GetOpponentsByCombatPower(94.5f, 105, 1, "Player2v2")).value().runs.at(0).userId, ann);
  EXPECT_EQ(Await(api().GetOpponentsByGameId(run.gameId, "Player2v2")).value().runs.at(0).data.waves.at(0).waveName,
            "scouts");
  EXPECT_EQ(Await(api().GetUser(ann)).value().data.name, "Änn");
  EXPECT_TRUE(Await(api().ResetUser(api().User->id)));

  EXPECT_TRUE(Await(api().Logout()));
  EXPECT_FALSE(api().User || api().Token);
  EXPECT_FALSE(Await(api().GetUser(ann)));
}

TEST_P(ApiOverTheWire, IsRefusedWithAnotherUsersTokenOrAWrongPassword) {
  Await(api().Login());
  // The token now belongs to the new player, so a request that names Ann's id must fail.
  const std::string ann = BecomeSomeoneElse();
  EXPECT_FALSE(Await(api().UpdateUser(ann, {"Hacked"})));
  EXPECT_FALSE(Await(api().ResetUser(ann)));

  const auto token = api().Token;
  const std::string device = DeviceIdentifier(data_folder.path());
  // The guess is sealed with the device's own key, so it opens without trouble and it is the
  // server that refuses it.
  Prefs::SetString("api_password", Seal("a guess", SealingKey(data_folder.path())));
  api().LoadCredentials();
  EXPECT_FALSE(Await(api().Login()));
  EXPECT_EQ(api().Token, token) << "a failed login leaves the earlier one in place";
  EXPECT_TRUE(api().User);
  // A password that was unsealed and refused is the player's to mend: the device does not sign in anew.
  EXPECT_EQ(DeviceIdentifier(data_folder.path()), device);
  EXPECT_EQ(Prefs::GetString("api_username"), "someone else");
  EXPECT_EQ(Prefs::TakeNotice(), std::nullopt);
}

TEST_F(ApiTest, TrustsNoCertificateButTheRightOne) {
  const auto& folder = data_folder.path();
  const TestCertificate own(folder / "own", "IP:127.0.0.1"), stranger(folder / "stranger", "IP:127.0.0.1"),
      elsewhere(folder / "elsewhere", "DNS:example.org");
  // A certificate must be trusted and also name the server's address: the stranger's has the
  // address but not the trust, and the last one is trusted but made out for another host.
  const struct {
    const TestCertificate& shown;
    std::string trusted;
    bool accepted;
  } cases[] = {{own, own.certificate, true},
               {own, "", false},
               {stranger, own.certificate, false},
               {elsewhere, elsewhere.certificate, false}};
  for (const auto& [shown, trusted, accepted] : cases) {
    const server::GameServer secure({.dataDir = folder, .certificate = shown.certificate, .privateKey = shown.key});
    Connect(secure.url(), trusted);
    EXPECT_EQ(Await(api().Login()).has_value(), accepted) << shown.certificate << " trusting " << trusted;
  }
  // Plain HTTP to a host other than this machine is turned down by an exception on connecting,
  // before any login.
  EXPECT_THROW(Connect("http://example.org"), std::runtime_error);
}

TEST_F(ApiTest, MakesCredentialsOnceAndKeepsThePasswordSealed) {
  // Every login fails, which does not matter here: the test reads only the name and password that
  // were sent.
  ConnectToScript([](const HttpRequest&) { return HttpReply{503, "{}"}; });
  const auto sent = [this] {
    Await(api().Login());
    return wire::FromJson<API::LoginRequest>(requests_seen.back().json);
  };
  const std::string device = DeviceIdentifier(data_folder.path());
  const API::LoginRequest first = sent();
  EXPECT_EQ(first.username, "test_" + ToBase64(Sha256(device.substr(0, 8))));
  // The password follows from the name and the device identifier, so the same one can be made
  // again when the sealed copy no longer opens.
  EXPECT_EQ(first.password, ToBase64(Sha256(first.username + "|" + device)));
  EXPECT_THAT(Prefs::GetString("api_password"), Not(HasSubstr(first.password)));

  // Either file may be lost without losing the account.
  for (const char* lost : {"device.id", "sealing.key"}) {
    const auto file = data_folder.path() / lost;
    const std::string bytes = ReadFile(file).value();
    std::filesystem::remove(file);
    api().LoadCredentials();
    EXPECT_EQ(wire::ToJson(sent()), wire::ToJson(first)) << lost;
    // The file is put back, so that each loss is tried by itself.
    ReplaceFile(file, bytes);
  }

  // With both the name and the identifier gone, a new name is made, but the sealed password can
  // still be opened and is kept.
  Prefs::DeleteKey("api_username");
  std::filesystem::remove(data_folder.path() / "device.id");
  api().LoadCredentials();
  EXPECT_NE(sent().username, first.username);
  EXPECT_EQ(sent().password, first.password);
}

TEST_F(ApiTest, OnlyAWhole200ReplyLogsIn) {
  // Static, so that the handler, which captures nothing, returns whatever reply was set last.
  static HttpReply next;
  ConnectToScript([](const HttpRequest&) { return next; });
  const std::string good = R"({"token":"t","user":{"id":"7"}})";
  // A 201 fails even with a good body. The last two bodies are well-formed JSON with harmful
  // values: an id of ".." would change the path of a URL, and a line break in the token would add
  // a header to later requests.
  for (const HttpReply& bad : std::vector<HttpReply>{{201, good},
                                                     {204, ""},
                                                     {500, "<html>"},
                                                     {200, "garbage"},
                                                     {200, R"({"user":{"id":"7"}})"},
                                                     {200, R"({"token":"t"})"},
                                                     {200, R"({"token":"t","user":{"id":".."}})"},
                                                     {200, R"({"token":"t\r\nX: y","user":{"id":"7"}})"}}) {
    next = bad;
    EXPECT_FALSE(Await(api().Login())) << bad.body;
    EXPECT_FALSE(api().User || api().Token) << bad.body;
  }

  next = {200, good};
  const auto login = api().Login();
  // The reply has arrived by now, but no frame has run since, so User must still be empty.
  Background::Get().Finish(30);
  EXPECT_FALSE(api().User) << "the login is applied on the main thread";
  EXPECT_TRUE(Await(login));

  TakeRequests();
  Await(api().GetOpponentsByCombatPower(95, 105, 1, "Player1v1"));
  EXPECT_EQ(requests_seen.back().headers["Token"], "t");
  // These ids would alter the path, so the call fails before anything is sent: the list below
  // holds the search alone.
  for (const char* id : {"", ".", ".."}) EXPECT_FALSE(Await(api().ResetUser(id)));
  EXPECT_THAT(TakeRequests(), ElementsAre("GET /opponents/6/combat-power/95/105/1/Player1v1"));
}

TEST_F(ApiTest, FailsWhileTheNetworkIsOff) {
  Connect();
  Reachability::Switch(false);
  EXPECT_FALSE(Await(api().Login()));
  // Login reports a failure through its result, this call through an exception.
  EXPECT_THROW(Await(api().GetServerTime()), HttpError);
  Reachability::Switch(true);
  EXPECT_TRUE(Await(api().Login()));
}

TEST_F(ApiTest, NeitherFramesNorClosingWaitForAServerThatHangs) {
  // Static, so that it still hangs while the fixture shuts down, which is the second half of the
  // test.
  static const SilentServer silent;
  Connect(silent.url(), "", 600);  // as long as the test may take
  const auto login = api().Login();
  for (int i = 0; i < 60; ++i) engine.Frame();
  EXPECT_FALSE(login.done());
}

TEST_F(ApiTest, ItsLogIsBoundedAndHoldsNoSecret) {
  Connect();
  Await(api().Login());
  APILogger::Save();
  EXPECT_FALSE(APILogger::FileExists()) << "it is switched off";

  APILogger::Enabled = true;
  Log::SetEnabled(false);
  // The log writes local time, so a local time is converted for the clock; the expected text then
  // holds in every time zone.
  DeviceClock::Set(DateTime(2024, 3, 7, 9, 5, 2).ToUtc());
  for (std::size_t i = 0; i < APILogger::maxLines; ++i) APILogger::LogFormat("line {}", i);
  Await(api().Login());
  APILogger::Save();
  const std::string log = ReadFile(APILogger::FilePath()).value();
  EXPECT_THAT(log, testing::StartsWith("[2024:3:7-9:5:2] line 2\n"));
  EXPECT_THAT(log,
              testing::EndsWith("line 999\n[2024:3:7-9:5:2] Login requested\n[2024:3:7-9:5:2] Login successful\n"));
}

}  // namespace
}  // namespace voidlark
