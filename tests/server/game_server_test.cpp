/*
 * Runs a real server inside the test process and talks to it over HTTP, covering accounts,
 * leaderboards, uploaded runs, and its behaviour under bad requests and at shutdown. A test
 * usually logs in a few users, whose accounts come into being at that first login, and passes the
 * returned session to the helpers, which send its token along. What one user uploads is then read
 * back through another. Where the client is too well-behaved for the purpose, the tests write to a
 * bare socket instead.
 */
#include "server/game_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "platform/core/date_time.h"
#include "platform/core/temporary_folder.h"
#include "platform/net/http_client.h"
#include "server/records.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;
using wire::FromJson;
using wire::ToJson;

class GameServerTest : public testing::Test {
 protected:
  using Session = wire::LoginResponse;

  // A session made with {} stands for a caller who has not logged in.
  HttpReply Send(const Session& as, std::string verb, const std::string& path, std::string json = {}) {
    return client.Send({std::move(verb), server->url() + path, {{"Token", as.token}}, std::move(json)});
  }

  template <class Record>
  Record Get(const Session& as, const std::string& path) {
    const HttpReply reply = Send(as, "GET", path);
    // A wrong status is recorded but does not stop the test, so the body goes into the message to
    // explain a parsing failure that may follow.
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    return FromJson<Record>(reply.body);
  }

  HttpReply TryLogin(const std::string& name, const std::string& password) {
    return Send({}, "POST", "/auth/login", ToJson(wire::LoginRequest{name, password}));
  }

  // The password is derived from the name, so logging in twice with one name reaches the same
  // account. Its fixed ending is also what the database file is searched for.
  Session Login(const std::string& name) { return FromJson<Session>(TryLogin(name, name + "'s password").body); }

  static wire::PvpRunObject Run(const std::string& gameId, float power, const std::string& mode) {
    // The smallest run the tests upload as acceptable: a wave started at 1 and finished at 30,
    // with a runtime equal to the last event. The name `Wave` is the one given to the server in
    // `options`.
    wire::PvpRunObject run(gameId, {{"Wave", 1.5f}}, power, mode);
    run.data.runtimeEvents = {{1, wire::EventID::StartWave, 0}, {30, wire::EventID::FinishWave, 0}};
    run.runtime = 30;
    return run;
  }

  void UploadRun(const Session& as, const std::string& gameId, float power, const std::string& mode, int version = 6) {
    // The default version 6 is the one that GamesFound asks for, so a run uploaded under another
    // version stays out of its results.
    const std::string path = fmt::format("/runs/{}/{}", as.user.id, version);
    EXPECT_EQ(Send(as, "PUT", path, ToJson(Run(gameId, power, mode))).status, 200);
  }

  void UploadRank(const Session& as, float value) {
    const std::string path = fmt::format("/leaderboards/{}/1/stars", as.user.id);
    EXPECT_EQ(Send(as, "PUT", path, ToJson(wire::UserRankObject{.value = value})).status, 200);
  }

  std::vector<std::string> GamesFound(const Session& as, const std::string& search) {
    std::vector<std::string> games;
    for (const auto& run : Get<wire::GetOpponentsResponse>(as, "/opponents/6/" + search).runs)
      games.push_back(run.gameId);
    return games;
  }

  /// A plain connection to the server, from the loopback address given.
  int Connect(const char* from = "127.0.0.1") const {
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, so the bind below fixes the sender's address and lets the system pick
    // a free port. The structure is then filled again with the server's own address. The caller
    // has to close the returned connection.
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    EXPECT_EQ(bind(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    address.sin_port = htons(std::stoi(server->url().substr(server->url().rfind(':') + 1)));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return connection;
  }

  /// What the server sends before it closes the connection, waiting at most a second for each piece.
  static std::string ReadAll(int connection) {
    std::string text;
    char buffer[4096];
    pollfd ready{.fd = connection, .events = POLLIN};
    while (poll(&ready, 1, 1000) > 0) {
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      // 0 means that the server closed the connection and a negative value that it was cut; either
      // way the text so far is the answer.
      if (got <= 0) break;
      text.append(buffer, got);
    }
    return text;
  }

  // The order of these members matters. The server is built from the options, which take their
  // path from the folder, and destruction runs backwards, so the server has stopped before its
  // folder is removed.
  TemporaryFolder folder;
  const GameServer::Options options{.dataDir = folder.path(), .runs = {{"Wave"}, 10}};
  // Optional, so that a test can stop the server and start another one on the same data.
  std::optional<GameServer> server{options};
  HttpClient client{{}};
};

TEST_F(GameServerTest, CreatesAUserAtFirstLoginAndKeepsNoSecretInTheClear) {
  const Session first = Login("ann");
  // The server is stopped before its file is read, so that what it has written is in there. The
  // check for the user's id shows that the right data is being searched, without which the two
  // absences would mean little.
  server.reset();
  std::ostringstream file;
  file << std::ifstream(folder.path() / "server.db").rdbuf();
  EXPECT_THAT(file.str(), AllOf(HasSubstr(first.user.id), Not(HasSubstr("'s password")), Not(HasSubstr(first.token))));

  server.emplace(options);
  EXPECT_EQ(TryLogin("ann", "a guess").status, 401);
  const Session second = Login("ann");
  EXPECT_EQ(second.user.id, first.user.id);
  EXPECT_NE(second.token, first.token);

  EXPECT_EQ(Send(second, "GET", "/auth/logout").status, 200);
  EXPECT_EQ(Send(second, "GET", "/users/" + first.user.id).status, 401);
  // Logging out ends one session, not the user's others. The first token is also older than the
  // restart, so sessions have to be kept in the database.
  EXPECT_EQ(Send(first, "GET", "/users/" + first.user.id).status, 200);

  // The folder was there before the server, made by somebody else's rules.
  for (const char* file : {"server.db", "server.db-wal", "server.db-shm"}) {
    // Checked with the server running, because SQLite's two side files go away when the last
    // connection closes.
    EXPECT_EQ(status(folder.path() / file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << file;
  }
}

TEST_F(GameServerTest, FirstLoginsAtTheSameMomentMakeOneUser) {
  // This login runs on a thread of its own beside the next one. Whichever creates the user, the
  // other must be let in to that same account and not fail on the duplicate name.
  auto other = std::async(std::launch::async, [this] { return Login("ann"); });
  const std::string id = Login("ann").user.id;
  EXPECT_THAT(id, Not(IsEmpty()));
  EXPECT_EQ(other.get().user.id, id);
}

TEST_F(GameServerTest, StopsWhileLoginsAreBeingHashed) {
  // Logins keep coming while the server stops: those that arrive after its hashing threads are gone still get an
  // answer, and the server's stop waits for none of them.
  const std::string url = server->url();
  std::atomic<bool> stopped = false;
  std::atomic<int> answered = 0;
  // Declared after the flags that its threads use, so the threads are joined before those flags go
  // out of scope.
  std::vector<std::jthread> players;
  players.reserve(12);
  // Each thread has its own client and its own name, so the logins do not wait for each other on
  // the client's side.
  for (int i = 0; i < 12; ++i) {
    players.emplace_back([&, i] {
      HttpClient own({});
      while (!stopped) {
        const std::string name = fmt::format("pilot{}", i);
        try {
          const HttpReply reply = own.Send({"POST", url + "/auth/login", {}, ToJson(wire::LoginRequest{name, name})});
          answered += reply.status == 200;
        } catch (const HttpError&) {
          // a connection cut by the stop, or refused after it
        }
      }
    });
  }
  while (answered < 12) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  server.reset();
  // Set after the stop has returned, which keeps logins coming in all through it. A stop that
  // waited for the players to finish would hang here.
  stopped = true;
}

TEST_F(GameServerTest, TurnsDownBadRequestsWithTheErrorRecord) {
  const Session ann = Login("ann"), bob = Login("bob"), forger{.token = "made up"};
  const std::string id = ann.user.id;
  const std::string run = ToJson(Run("duel", 100, "Ai1v1"));
  wire::PvpRunObject forged = Run("duel", 100, "Ai1v1");
  // The start and the finish now fall on the same moment, which is the one thing that sets this
  // run apart from the accepted one.
  for (auto& event : forged.data.runtimeEvents) event.timeStamp = 0.5f;
  // 403 is for a valid session acting on somebody else's data and 401 for a token the server does
  // not know. The 400 cases hold values that parse badly or do not fit: a count beyond 32 bits, a
  // power that is not a number, a value too large for a float, and 30000 nested brackets, which
  // must be refused without exhausting the stack. For the 413, blanks are added after a valid run,
  // so that its size is the one thing wrong.
  const struct {
    const Session& as;
    std::string verb, path, body;
    int status;
  } cases[] = {
      {bob, "PUT", "/users/" + id, R"({"name":"Hacked"})", 403},
      {bob, "DELETE", "/users/" + id, "", 403},
      {bob, "PUT", "/runs/" + id + "/6", run, 403},
      {bob, "PUT", "/leaderboards/" + id + "/1/stars", R"({"value":1})", 403},
      {forger, "GET", "/users/" + id, "", 401},
      {forger, "GET", "/leaderboards/stars/1/1/3", "", 401},
      {forger, "POST", "/auth/login", "{}", 400},
      {ann, "GET", "/users/x'%20OR%20'1'='1", "", 404},
      {ann, "GET", "/leaderboards/" + id + "/1/stars", "", 404},
      {ann, "GET", "/nowhere", "", 404},
      {ann, "GET", "/users/%zz", "", 400},
      {ann, "GET", "/leaderboards/stars/1/1/99999999999", "", 400},
      {ann, "GET", "/opponents/6/combat-power/nan/105/1/Player1v1", "", 400},
      {ann, "PUT", "/users/" + id, "not json", 400},
      {ann, "PUT", "/users/" + id, R"({"name":)" + std::string(30000, '[') + std::string(30000, ']') + "}", 400},
      {ann, "PUT", "/users/" + id, ToJson(wire::UserObject::Data{std::string(100, 'x')}), 400},
      {ann, "PUT", "/leaderboards/" + id + "/1/stars", R"({"value":1e300})", 400},
      {ann, "PUT", "/runs/" + id + "/6", run + std::string(GameServer::kMaxBodyBytes, ' '), 413},
      {ann, "PUT", "/runs/" + id + "/6", ToJson(wire::PvpRunObject({{"Wave", 1}}, 100, "Ai1v1")), 400},
      {ann, "PUT", "/runs/" + id + "/6", ToJson(forged), 400},
  };
  for (const auto& [as, verb, path, body, status] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", verb, path));
    const HttpReply reply = Send(as, verb, path, body);
    EXPECT_EQ(reply.status, status);
    // A refusal must carry the error record as well as the status, whichever part of the server
    // turned the request down.
    EXPECT_THAT(FromJson<wire::ErrorResponse>(reply.body).error, Not(IsEmpty()));
  }
  EXPECT_EQ(client.Send({"POST", server->url() + "/auth/login", {{"Content-Encoding", "gzip"}}, "{}"}).status, 411);
  // Two ways to have too much in the head: a hundred tiny headers, and four that come to 20000
  // characters together.
  std::map<std::string, std::string> manyHeaders, longHeaders;
  for (int i = 0; i < 100; ++i) manyHeaders[fmt::format("X-{}", i)] = "1";
  for (int i = 0; i < 4; ++i) longHeaders[fmt::format("X-{}", i)] = std::string(5000, 'x');
  for (const auto& headers : {manyHeaders, longHeaders}) {
    const HttpReply reply = client.Send({"GET", server->url() + "/server-time", headers});
    EXPECT_EQ(reply.status, 431);
    EXPECT_THAT(FromJson<wire::ErrorResponse>(reply.body).error, Not(IsEmpty()));
  }

  // None of the refused writes may have left a trace, so ann's name is still empty. Her login name
  // is `ann`, but another user is not shown it.
  const auto seenByBob = Get<wire::UserObject>(bob, "/users/" + id);
  EXPECT_EQ(seenByBob.data.name, "");
  EXPECT_EQ(seenByBob.username, "");
}

TEST_F(GameServerTest, StopsReadingAHeadThatOutgrowsItsMemory) {
  const int connection = Connect();
  const std::string line = fmt::format("X-Flood: {}\r\n", std::string(1000, 'x'));
  std::size_t sent = 0;
  // This is 67108864 bytes, and a line is 1011 of them, so it would take over 66000 lines to send
  // everything.
  constexpr std::size_t kFlood = 64 << 20;
  const std::string start = "GET /probe HTTP/1.1\r\nHost: voidlark\r\n";
  // The head is never finished with an empty line, so an answer can come only from the server
  // giving up on it. Without MSG_NOSIGNAL, writing to the connection after it was closed would end
  // the test process with a signal.
  send(connection, start.data(), start.size(), MSG_NOSIGNAL);
  while (sent < kFlood) {
    const ssize_t taken = send(connection, line.data(), line.size(), MSG_NOSIGNAL);
    // A failed send is the expected way out: the server has stopped reading and closed.
    if (taken <= 0) break;
    sent += taken;
  }
  EXPECT_LT(sent, kFlood) << "the server read the whole flood";
  EXPECT_THAT(ReadAll(connection), testing::StartsWith("HTTP/1.1 431"));
  close(connection);
}

TEST_F(GameServerTest, AnAddressHoldsABoundedNumberOfConnections) {
  std::vector<int> held;
  // Four more than the bound. Connecting succeeds for these too, as the system accepts a
  // connection before the server has looked at it.
  for (unsigned i = 0; i < GameServer::kConnectionsPerAddress + 4; ++i) held.push_back(Connect("127.0.0.2"));
  // The server closes those beyond the bound as it meets them, on a busy machine not at once.
  std::set<int> closed;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (closed.size() < 4 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const int connection : held) {
      pollfd ready{.fd = connection, .events = POLLIN};
      char byte = 0;
      // Readable with nothing to read means closed. The poll does not wait, and the set keeps a
      // connection found closed in several rounds from being counted again.
      if (poll(&ready, 1, 0) > 0 && recv(connection, &byte, 1, 0) <= 0) closed.insert(connection);
    }
  }
  EXPECT_EQ(closed.size(), 4u);
  EXPECT_EQ(Send({}, "GET", "/probe").status, 200) << "another address is answered";
  for (const int connection : held) close(connection);

  // HEAD is answered as GET, without the body. From an address of its own: the server may not yet have seen the
  // others close.
  const int connection = Connect("127.0.0.3");
  const std::string head = "HEAD /probe HTTP/1.1\r\nHost: voidlark\r\n\r\n";
  send(connection, head.data(), head.size(), MSG_NOSIGNAL);
  const std::string reply = ReadAll(connection);
  // The length is that of the body GET would send, and the reply ends with the empty line after
  // the headers.
  EXPECT_THAT(
      reply, AllOf(testing::StartsWith("HTTP/1.1 200"), HasSubstr("Content-Length: 2"), testing::EndsWith("\r\n\r\n")));
  close(connection);
}

TEST_F(GameServerTest, BoardsHaveUniquePositionsFromOne) {
  const Session ann = Login("ann"), bob = Login("bob"), cy = Login("cy");
  const auto empty = Get<wire::GetLeaderboardResponse>(ann, "/leaderboards/stars/1/1/0");
  EXPECT_EQ(empty.total, 0);
  EXPECT_THAT(empty.leaderboard, IsEmpty());

  Send(bob, "PUT", "/users/" + bob.user.id, R"({"name":"Bob"})");
  // The second upload replaces cy's 1 with 90, so the board has three entries and not four. Bob
  // and ann tie, and bob stands ahead because he got there first; sending the same value again
  // must not move him behind her.
  UploadRank(cy, 1);
  UploadRank(bob, 57.123f);
  UploadRank(ann, 57.123f);
  UploadRank(bob, 57.123f);  // the same total again keeps its place
  UploadRank(cy, 90);
  // Asks for up to 50 rows from position 2, which leaves out cy at the top. `position` is the
  // asking user's own place, here ann's 3, and the total counts the whole board.
  const auto page = Get<wire::GetLeaderboardResponse>(ann, "/leaderboards/stars/1/2/50");
  EXPECT_EQ(page.total, 3);
  EXPECT_EQ(page.position, 3);
  EXPECT_THAT(page.leaderboard, ElementsAre(testing::FieldsAre(bob.user.id, "Bob", 57.123f, 2),
                                            testing::FieldsAre(ann.user.id, "", 57.123f, 3)));
  // Version 2 of the board is a separate board and still empty.
  EXPECT_EQ(Get<wire::GetLeaderboardResponse>(ann, "/leaderboards/stars/2/1/3").total, 0);

  Send(cy, "DELETE", "/users/" + cy.user.id);
  // Deleting cy takes the entry along, so bob moves up to first. A start of -5 is treated as 1 and
  // does not use up the single row asked for.
  EXPECT_EQ(Get<wire::GetLeaderboardResponse>(ann, "/leaderboards/stars/1/-5/1").leaderboard.at(0).name, "Bob");
}

TEST_F(GameServerTest, PagesAreBounded) {
  const Session ann = Login("ann");
  // Written straight into the database beside the running server, as a thousand logins would take
  // long. With ann there are 1001 users, and each gets a rank.
  SqlDatabase(folder.path() / "server.db").RunScript(R"(
    WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 1000)
    INSERT INTO users SELECT i, i, '', i FROM n;
    INSERT INTO ranks (id, user_id, board, version, type, value) SELECT id, id, 'stars', 1, '', 7 FROM users)");
  // The lowest start and the highest count that 32 bits can hold: adding them up must not
  // overflow, and the count must be cut to the page limit.
  const auto page = Get<wire::GetLeaderboardResponse>(ann, "/leaderboards/stars/1/-2147483648/2147483647");
  EXPECT_EQ(page.total, 1001);
  EXPECT_EQ(std::ssize(page.leaderboard), Store::kMaxPageRows);
}

TEST_F(GameServerTest, AnAccountKeepsEntriesOnItsNewestBoardsOnly) {
  const Session ann = Login("ann");
  const auto board = [&](int number) { return fmt::format("/leaderboards/{}/1/board{}", ann.user.id, number); };
  const int boards = Store::kBoardsPerUser + 5;
  for (int number = 0; number < boards; ++number)
    EXPECT_EQ(Send(ann, "PUT", board(number), R"({"value":1})").status, 200);
  // Five boards beyond the limit push out the five oldest, numbers 0 to 4, while the later ones
  // remain.
  for (int number = 0; number < boards; ++number)
    EXPECT_EQ(Send(ann, "GET", board(number)).status, number < 5 ? 404 : 200) << number;
}

TEST_F(GameServerTest, FindsOtherPlayersRunsOfTheSameFormat) {
  const Session ann = Login("ann"), bob = Login("bob");
  UploadRun(ann, "duel", 95, "Ai1v1");
  UploadRun(ann, "duel", 95, "Ai1v1");  // a match uploaded twice is one run
  UploadRun(ann, "rematch", 105, "Player1v1");
  UploadRun(ann, "strong", 106, "Ai1v1");
  UploadRun(ann, "old", 100, "Ai1v1", 5);
  UploadRun(ann, "crowd", 100, "Ai1v3");
  UploadRun(ann, "teams", 100, "Ai2v2");

  // Both ends of the power range count, so 95 and 105 are in and 106 is out. `Ai1v1` and
  // `Player1v1` are the same format, while the run of version 5 and the other two formats stay
  // out.
  EXPECT_THAT(GamesFound(bob, "combat-power/95/105/9/Player1v1"), UnorderedElementsAre("duel", "rematch"));
  EXPECT_THAT(GamesFound(bob, "combat-power/95/105/1/Player1v1"), testing::SizeIs(1));
  // Handed on to SQLite as a LIMIT, -1 would mean no limit at all, so it has to be turned into
  // none.
  EXPECT_THAT(GamesFound(bob, "combat-power/95/105/-1/Player1v1"), IsEmpty());
  EXPECT_THAT(GamesFound(bob, "combat-power/95/105/9/Player1v3"), ElementsAre("crowd"));
  EXPECT_THAT(GamesFound(bob, "game-id/teams/Player2v2"), ElementsAre("teams"));
  EXPECT_THAT(GamesFound(bob, "game-id/teams/Player1v3"), IsEmpty());
  // The runs that suit this search are ann's own, and she is not matched against herself.
  EXPECT_THAT(GamesFound(ann, "combat-power/95/105/9/Player1v1"), IsEmpty());

  // As many new runs as an account may keep push out everything uploaded before, so `teams` is
  // gone even for a search by its id.
  for (int i = 0; i < Store::kRunsPerUser; ++i) UploadRun(ann, fmt::format("later{}", i), 100, "Ai1v1");
  EXPECT_THAT(GamesFound(bob, "game-id/teams/Player2v2"), IsEmpty());
  EXPECT_THAT(GamesFound(bob, "combat-power/0/200/1000/Player1v1"), testing::SizeIs(Store::kMaxOpponents));
}

TEST_F(GameServerTest, TakesADuelLostInItsFirstWaveButNotWithItsLivesLostAtOnce) {
  using enum wire::EventID;
  const Session ann = Login("ann"), cid = Login("cid"), bob = Login("bob");
  wire::PvpRunObject lost = Run("lost", 100, "Player1v1");
  // No wave is finished here. The three lives go about 3 seconds apart, which is a believable
  // defeat; the forged copy has the same events all at 0.5 seconds.
  lost.data.runtimeEvents = {{0.02f, StartWave, 0}, {5.2f, LoseLife, 1}, {8.3f, LoseLife, 1}, {11.3f, LoseLife, 1}};
  lost.runtime = 11.3f;
  wire::PvpRunObject forged = lost;
  forged.gameId = "forged";
  for (auto& event : forged.data.runtimeEvents) event.timeStamp = 0.5f;
  forged.runtime = 0.5f;

  EXPECT_EQ(Send(cid, "PUT", "/runs/" + cid.user.id + "/6", ToJson(forged)).status, 400);
  EXPECT_EQ(Send(ann, "PUT", "/runs/" + ann.user.id + "/6", ToJson(lost)).status, 200);
  // The forged run was sent from cid's account and would suit this search too, so finding just
  // `lost` shows that it was not stored.
  EXPECT_THAT(GamesFound(bob, "combat-power/100/100/9/Player1v1"), ElementsAre("lost"));
}

TEST_F(GameServerTest, AnswersTimeMediationAndProbeWithoutALogin) {
  // The 23 milliseconds check that the fraction is padded to three digits, as .023 and not .23.
  DeviceClock::Set(DateTime(2024, 3, 7, 9, 5, 2, DateTime::Kind::Utc).AddSeconds(0.023));
  EXPECT_EQ(Get<wire::GetServerTimeResponse>({}, "/server-time").time, "2024-03-07T09:05:02.023Z");
  EXPECT_THAT(Get<wire::MediationData>({}, "/api/mediation/1//").rewarded, ElementsAre("admob", "chartboost"));
  EXPECT_EQ(Send({}, "GET", "/probe").status, 200);
}

TEST_F(GameServerTest, RefusesToStartOnATakenPortOrWithoutItsCertificate) {
  const int port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
  // The fixture's own server is holding this port.
  EXPECT_THROW(GameServer({.dataDir = folder.path(), .port = port}), std::runtime_error);
  // Missing certificate files must stop the start, not lead to a server that runs without
  // encryption.
  EXPECT_THROW(GameServer({.dataDir = folder.path(), .certificate = "none.pem", .privateKey = "none.key"}),
               std::runtime_error);
  EXPECT_THROW(GameServer({.dataDir = ""}), std::runtime_error);
}

}  // namespace
}  // namespace voidlark::server
