#include "foundation/game_state.h"
#include "foundation/serializer/binary_serializer.h"
#include "online/pvp/level_manager_multiplayer.h"
#include "online/pvp/pvp_ai_player.h"
#include "online/pvp/pvp_contorller.h"
#include "online/pvp/pvp_ghost_player.h"
#include "online/pvp/pvp_statistics.h"
#include "online/pvp/recorded_runs.h"
#include "platform/core/random.h"
#include "platform/storage/files.h"
#include "play/game_manager_behavior.h"
#include "ship/player.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using enum wire::EventID;
using Match = LevelManagerMultiplayer;

wire::PvpRunObject TwoWaveRun() {
  wire::PvpRunObject run({{"scouts", 1}, {"escort", 1.1f}}, 100, "Ai1v1");
  run.userId = "rival";
  run.data.runtimeEvents = {{0, StartWave, 0},     {1, ChangeShip, 9},   {1, LoseLife, 1},
                            {2.5f, FinishWave, 0}, {2.5f, StartWave, 1}, {5, FinishWave, 1}};
  run.runtime = 5;
  run.wave = 2;
  return run;
}

/// A duel as the game records it when its pilot loses all three lives in the first wave.
wire::PvpRunObject LostInTheFirstWave() {
  wire::PvpRunObject run({{"scouts", 1}, {"escort", 1.1f}}, 100, "Player1v1");
  run.userId = "rival";
  run.data.runtimeEvents = {{0.02f, StartWave, 0}, {5.2f, LoseLife, 1}, {8.3f, LoseLife, 1}, {11.3f, LoseLife, 1}};
  run.runtime = 11.3f;
  return run;
}

/// The same with every event moved to one instant.
wire::PvpRunObject AtOnce(wire::PvpRunObject run) {
  for (auto& event : run.data.runtimeEvents) event.timeStamp = 0.5f;
  run.runtime = 0.5f;
  return run;
}

class PvpMatchTest : public OnlineTest {
 protected:
  PvpMatchTest() { Random::Seed(1); }
  ~PvpMatchTest() override {
    PvpStatistics::Instance.reset();
    Match::Rules.reset();
    pvpContorller::opponentType = PvpOpponentType::AI;
  }

  void StartMatch() {
    CreateService("gameSkills");
    Frames(2);
    Scenes::Load("MultiPlayer");
    Play(0.5f);
  }

  static PvpStatistics& Relaunch() {
    PvpStatistics::Instance.reset();
    PvpStatistics::Initialize();
    return *PvpStatistics::Instance;
  }

  /// Opens the lobby on a server that offers that run and the runs of its match, and knows nothing of their owners.
  void SearchFor(PvpGameType format, const wire::PvpRunObject& run, const std::vector<wire::PvpRunObject>& match = {}) {
    ConnectToScript([run, match](const HttpRequest& request) -> HttpReply {
      if (!match.empty() && request.url.find("game-id/" + run.gameId) != std::string::npos) {
        return {200, wire::ToJson(wire::GetOpponentsResponse{match})};
      }
      if (request.url.find("combat-power") == std::string::npos) return {404, "{}"};
      return {200, wire::ToJson(wire::GetOpponentsResponse{{run}})};
    });
    api().Token = "token";
    api().User.emplace().id = "me";
    CreateService("gameSkills");
    pvpContorller::gameType = format;
    pvpContorller::opponentType = PvpOpponentType::Player;
    LoadScene("[{from: ui/canvas, children: [{name: Lobby, from: pvp/lobby, active: true}]}]");
  }

  void PlayUntilMatch() {
    for (int frame = 0; frame < 600 && Scenes::active_name() != "MultiPlayer"; ++frame) Frames(1);
    ASSERT_EQ(Scenes::active_name(), "MultiPlayer");
    Frames(1);
  }
};

TEST(RecordedRunsTest, OnlyRunsThatCouldHaveBeenFlownAreRaced) {
  using Run = wire::PvpRunObject;
  using Events = std::vector<wire::EventObject>;
  const wire::RunRules known{{"scouts", "escort"}, 10};
  EXPECT_TRUE(wire::IsPlayableRun(TwoWaveRun(), known));
  EXPECT_TRUE(wire::IsPlayableRun(LostInTheFirstWave(), known)) << "a run that ends in a death";
  EXPECT_FALSE(wire::IsPlayableRun(AtOnce(LostInTheFirstWave()), known)) << "three lives lost at once";
  Run death = LostInTheFirstWave();
  death.data.runtimeEvents[2].timeStamp = 7.7f;
  EXPECT_TRUE(wire::IsPlayableRun(death, known)) << "lives lost 2.5 s apart";
  death.data.runtimeEvents[2].timeStamp = 7.6f;
  EXPECT_FALSE(wire::IsPlayableRun(death, known)) << "lives lost sooner than the ship's protection allows";
  const std::pair<const char*, void (*)(Run&)> faults[] = {
      {"no waves", [](Run& run) { run.data.waves.clear(); }},
      {"an unknown wave", [](Run& run) { run.data.waves[1].waveName = "Player"; }},
      {"no health", [](Run& run) { run.data.waves[0].healthMultiplier = 0; }},
      {"absurd health", [](Run& run) { run.data.waves[0].healthMultiplier = 1e6f; }},
      {"health that piles up",
       [](Run& run) {
         run.data.waves.assign(5, {"scouts", 10});
       }},
      {"health that is no number", [](Run& run) { run.data.waves[0].healthMultiplier = NAN; }},
      {"a time that is no number", [](Run& run) { run.data.runtimeEvents[0].timeStamp = NAN; }},
      {"a ship that is no number", [](Run& run) { run.data.runtimeEvents[1].eventValue = "x"; }},
      {"a ship beyond the fleet", [](Run& run) { run.data.runtimeEvents[1].eventValue = "10"; }},
      {"a ship below it", [](Run& run) { run.data.runtimeEvents[1].eventValue = "-1"; }},
      {"no events", [](Run& run) { run.data.runtimeEvents.clear(); }},
      {"every event at once",
       [](Run& run) {
         for (auto& event : run.data.runtimeEvents) event.timeStamp = 0.5f;
       }},
      {"a wave cleared too soon", [](Run& run) { run.data.runtimeEvents[3].timeStamp = 2; }},
      {"times that go back", [](Run& run) { run.data.runtimeEvents[1].timeStamp = 3; }},
      {"a time after the run's end", [](Run& run) { run.runtime = 4; }},
      {"a time below zero", [](Run& run) { run.data.runtimeEvents[0].timeStamp = -1; }},
      {"a wave skipped", [](Run& run) { run.data.runtimeEvents[4].eventValue = "2"; }},
      {"a wave finished twice",
       [](Run& run) {
         run.data.runtimeEvents[4] = {2.5f, FinishWave, 0};
       }},
      {"a wave beyond the run's",
       [](Run& run) {
         run.data.runtimeEvents.insert(run.data.runtimeEvents.end(), {{5, StartWave, 2}, {8, FinishWave, 2}});
         run.runtime = 8;
       }},
      {"neither a finish nor a loss",
       [](Run& run) {
         run.data.runtimeEvents = Events{{0, StartWave, 0}, {2.5f, FinishWave, 0}, {2.5f, StartWave, 1}};
       }},
      {"a wave index beyond the run's", [](Run& run) { run.wave = 3; }},
      {"a combat power that is no number", [](Run& run) { run.combatPower = NAN; }},
  };
  for (const auto& [what, spoil] : faults) {
    Run run = TwoWaveRun();
    spoil(run);
    EXPECT_FALSE(wire::IsPlayableRun(run, known)) << what;
  }
}

TEST(PvpAiPlayerTest, ItsLevelSetsItsShipsAndItsTimes) {
  for (const auto& [level, ship] : {std::pair{-1, 3}, {4, 3}, {5, 4}, {10, 5}, {15, 7}, {18, 8}, {21, 9}}) {
    EXPECT_EQ(PvpAiPlayer::GetBestShip(level, 20), ship) << level;
  }
  EXPECT_EQ(PvpAiPlayer::GetBestShip(0, 0), 3);
  for (int draw = 0; draw < 50; ++draw) {
    EXPECT_NEAR(PvpAiPlayer::GenerateWaveTime(5, 60, 0, 0.15f), 55.875f, 4.126f);
    EXPECT_NEAR(PvpAiPlayer::GenerateWaveTime(5, 60, 1, 0.15f), 9.125f, 4.126f);
    EXPECT_NEAR(PvpAiPlayer::GenerateWaveTime(25, 35, 0.5f, 0.15f), 30, 0.751f);
  }
}

TEST_F(PvpMatchTest, ResultsMoveTheDifficultyAndSurviveARestart) {
  PvpStatistics& history = Relaunch();
  for (const auto& [won, lives, speed] :
       {std::tuple{true, 11, 11}, {true, 12, 12}, {false, 11, 12}, {false, 10, 11}, {false, 9, 10}}) {
    history.AddGameResult(won, PvpResultID::Finish);
    EXPECT_EQ(std::pair(history.lifeDropDifficulty, history.speedDifficulty), std::pair(lives, speed));
  }
  for (int game = 0; game < 15; ++game) history.AddGameResult(true, PvpResultID::Survivor);
  history.GetWaveData("scouts").UpdateTime(30);
  history.GetWaveData("scouts").UpdateTime(20);
  history.Save();

  PvpStatistics& stored = Relaunch();
  EXPECT_EQ(stored.speedDifficulty, 20);
  EXPECT_EQ(stored.games.size(), 10u);
  EXPECT_EQ(stored.GetWaveData("scouts").averageTime, 25);
  StartMatch();
  EXPECT_GE(FindOfType<PvpAiPlayer>()->SpeedDifficultyLevel(), 19);

  ReplaceFile(PvpStatistics::FilePath(), ReadFile(PvpStatistics::FilePath())->substr(0, 60));
  EXPECT_EQ(Relaunch().speedDifficulty, 10);
}

TEST_F(PvpMatchTest, NonsenseInTheStoredStatisticsGivesSaneValues) {
  PvpStatistics nonsense;
  nonsense.lifeDropDifficulty = std::numeric_limits<int>::min();
  nonsense.speedDifficulty = std::numeric_limits<int>::max();
  nonsense.waves = {{"scouts", NAN, 3}, {"escort", -40, 2}, {"boss", 30, -1}, {"swarm", 25, INT_MAX}};
  nonsense.games.assign(5000, {true, static_cast<PvpResultID>(77)});
  BinarySerializer::Serialize(nonsense, PvpStatistics::FilePath());

  PvpStatistics& read = Relaunch();
  EXPECT_EQ(std::pair(read.lifeDropDifficulty, read.speedDifficulty),
            std::pair(+PvpStatistics::MinDifficulty, +PvpStatistics::MaxDifficulty));
  ASSERT_EQ(read.waves.size(), 1u);
  EXPECT_EQ(read.games.size(), 10u);
  PvpStatistics::WaveStatistics& swarm = read.waves[0];
  swarm.UpdateTime(25);
  EXPECT_EQ(std::pair(swarm.averageTime, swarm.finishCount), std::pair(25.0f, INT_MAX));
  StartMatch();
  Play(5);
  EXPECT_TRUE(FindOfType<PvpAiPlayer>());
}

TEST_F(PvpMatchTest, SectionsRaiseTheHealthAndAvoidRepeats) {
  StartMatch();
  Match& match = *Match::Instance;
  match.normalPools[0].resize(2);
  match.normalPools[1].resize(1);
  Match::Rules->sections = {{2, {{1}, {1}, {1}, {1}}}, {3, {{2}, {7}, {2}}}};
  match.GenerateWaves();

  std::vector<float> health;
  for (const Match::Wave& wave : match.Waves) health.push_back(wave.healthMultiplier);
  ASSERT_THAT(health, testing::ElementsAre(1, 2, 4, 8, 1, 3));
  for (int n = 1; n < 4; ++n) EXPECT_NE(match.Waves[n].WaveData, match.Waves[n - 1].WaveData);
}

TEST_F(PvpMatchTest, ARecordedRunSetsTheWavesAndIsReplayed) {
  SearchFor(PvpGameType::Pvp1v1, TwoWaveRun());
  PlayUntilMatch();
  const Ref<PvpGhostPlayer> ghost = FindOfType<PvpGhostPlayer>();
  EXPECT_EQ(ghost->name(), pvpContorller::CurrentEnemyNames[0]) << "its owner is unknown";
  EXPECT_EQ(Match::Instance->Waves.at(1).waveObject().name(), "escort");
  EXPECT_EQ(Player::instance->pvpRun->gameId, ghost->run.gameId);

  Play(3.5f);
  EXPECT_EQ(std::pair(ghost->CurrentWaveIndex(), ghost->LivesLeft()), std::pair(1, 2));
  EXPECT_FALSE(GameManagerBehavior::Instance->gameOver);
  Play(5);
  EXPECT_TRUE(ghost->IsFinished());
  EXPECT_TRUE(Find("Defeat"));
  EXPECT_EQ(PvpStatistics::Instance->speedDifficulty, 9);
}

TEST_F(PvpMatchTest, SimulatedPilotsTakeTheSeatsThatNoRunInReachFills) {
  std::vector match(3, TwoWaveRun());
  match[0].combatPower = 95;
  match[1].combatPower = 105;
  match[2].combatPower = 106;
  SearchFor(PvpGameType::Pvp2v2, match[0], match);
  PlayUntilMatch();
  Play(3);
  EXPECT_EQ(Match::GameMode, PvpGameMode::Player2v2);
  std::vector<std::pair<int, int>> teams_and_waves;
  for (const auto& ghost : FindAllOfType<PvpGhostPlayer>()) {
    teams_and_waves.emplace_back(ghost->Team(), ghost->CurrentWaveIndex());
  }
  EXPECT_THAT(teams_and_waves, testing::UnorderedElementsAre(std::pair(1, 1), std::pair(2, 1)));
  EXPECT_EQ(FindOfType<PvpAiPlayer>()->name(), pvpContorller::CurrentEnemyNames.at(2));
}

TEST_F(PvpMatchTest, AnUnusableRunGivesSimulatedOpponents) {
  wire::PvpRunObject run = TwoWaveRun();
  run.data.waves[0].waveName = "retired";
  SearchFor(PvpGameType::Pvp1v1, run);
  PlayUntilMatch();
  EXPECT_EQ(Match::GameMode, PvpGameMode::Ai1v1);
  EXPECT_NE(FindOfType<PvpAiPlayer>()->name(), "");
}

TEST_F(PvpMatchTest, SoDoesARunWhoseEventsAllComeAtOnce) {
  for (const wire::PvpRunObject& run : {AtOnce(TwoWaveRun()), AtOnce(LostInTheFirstWave())}) {
    SearchFor(PvpGameType::Pvp1v1, run);
    PlayUntilMatch();
    EXPECT_EQ(Match::GameMode, PvpGameMode::Ai1v1);
  }
}

TEST_F(PvpMatchTest, ARunLostInItsFirstWaveIsMet) {
  SearchFor(PvpGameType::Pvp1v1, LostInTheFirstWave());
  PlayUntilMatch();
  EXPECT_EQ(Match::GameMode, PvpGameMode::Player1v1);
}

TEST_F(PvpMatchTest, SoDoesAFailedSecondQuery) {
  SearchFor(PvpGameType::Pvp2v2, TwoWaveRun());
  PlayUntilMatch();
  EXPECT_EQ(Match::GameMode, PvpGameMode::Ai2v2);
  EXPECT_THAT(pvpContorller::CurrentEnemyNames, testing::AllOf(testing::SizeIs(3), testing::Each(testing::Ne(""))));
}

TEST_F(PvpMatchTest, NoMatchStartsOnceTheLobbyIsLeft) {
  SearchFor(PvpGameType::Pvp1v1, TwoWaveRun());
  const Ref<pvpContorller> lobby = The<pvpContorller>("Lobby");
  // In the search, and in the countdown.
  for (const int frames : {0, 120}) {
    lobby->object().SetActive(true);
    Frames(frames);
    lobby->backMenu();
    Play(6);
    ASSERT_EQ(Scenes::active_name(), "Fixture");
  }
}

TEST_F(PvpMatchTest, AFinishBringsOneVictory) {
  StartMatch();
  Match::Instance->Waves.resize(1);
  GameManagerBehavior::Instance->SetMaxWave(1);
  Play(3);
  Match::Instance->OnSpawnFinished();
  int victories = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    // Each `Victory` sets this.
    victories += !std::exchange(GameManagerBehavior::Instance->pauseBtnAvailable, true);
  }
  EXPECT_EQ(victories, 1);
  EXPECT_EQ(PvpStatistics::Instance->games.at(0).resultID, PvpResultID::Finish);
  EXPECT_TRUE(Player::instance->pvpRun->data.victory);
}

TEST_F(PvpMatchTest, OnlyLivesLostBeforeTheVerdictAreRecorded) {
  StartMatch();
  Match::Instance->Waves.resize(1);
  GameManagerBehavior::Instance->SetMaxWave(1);
  Player& ship = *Player::instance;
  const auto lives_lost = [&] {
    return std::ranges::count(ship.pvpRun->data.runtimeEvents, LoseLife, &wire::EventObject::eventID);
  };
  Play(3);
  Player::lifeProtect = false;
  ship.LoseLife();
  EXPECT_EQ(lives_lost(), 1);
  Match::Instance->OnSpawnFinished();
  Frames(2);
  ASSERT_TRUE(GameManagerBehavior::Instance->gameOver);
  // Rammed before the victory shows, with its last life.
  ship.Lives = 1;
  Player::lifeProtect = false;
  ship.LoseLife();
  EXPECT_EQ(lives_lost(), 1);
  EXPECT_TRUE(ship.pvpRun->data.victory);
}

// The ship clears the match's one wave at once; the wingmate and both rivals still have theirs to fly.
TEST_F(PvpMatchTest, InTwoVersusTwoTheTeamsResultIsTheOneShown) {
  StartMatch();
  PvpRules rules = *Match::Rules;
  rules.playerCount = 4;
  Match::Rules = rules;
  Match::GameMode = PvpGameMode::Ai2v2;
  Scenes::Load("MultiPlayer");
  Play(0.5f);
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  Match::Instance->Waves.resize(1);
  level->SetMaxWave(1);
  Play(3);
  Match::Instance->OnSpawnFinished();
  Play(3);
  ASSERT_TRUE(Player::instance->IsFinished());
  EXPECT_FALSE(level->gameOver) << "the wingmate is still flying";
  EXPECT_FALSE(level->panel_Victory->active_self());

  for (int second = 0; second < 120 && !level->gameOver; ++second) Play(1);
  ASSERT_TRUE(level->gameOver);
  Play(4);
  ASSERT_EQ(PvpStatistics::Instance->games.size(), 1U);
  const bool won = PvpStatistics::Instance->games.at(0).victory;
  EXPECT_EQ(PvpStatistics::Instance->games.at(0).resultID, PvpResultID::Finish);
  EXPECT_EQ(level->panel_Victory->active_self(), won);
  EXPECT_EQ(level->panel_LevelFailedUIController->active_self(), !won);
  EXPECT_EQ(Player::instance->pvpRun->data.victory, won);
}

TEST_F(PvpMatchTest, FallingBehindThreeRivalsBringsOneDefeat) {
  SearchFor(PvpGameType::Pvp1v3, TwoWaveRun());
  PlayUntilMatch();
  Play(0.5f);
  Match::Instance->Waves.resize(1);
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  Player::instance->Lives = 0;
  int defeats = 0;
  // Any rival is through one wave within a minute.
  for (int second = 0; second < 65; ++second) {
    Play(1);
    defeats += level->panel_LevelFailedUIController->active_self();
    level->panel_LevelFailedUIController->SetActive(false);
  }
  EXPECT_TRUE(level->gameOver) << "the judge has decided, too";
  EXPECT_EQ(defeats, 1);
}

}  // namespace
}  // namespace voidlark
