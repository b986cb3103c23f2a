#include "bench/level_costs.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <functional>
#include <type_traits>

#include "economy/energy/energie_manager.h"
#include "foundation/cheats.h"
#include "platform/core/temporary_folder.h"
#include "platform/storage/prefs.h"
#include "play/game_manager_behavior.h"
#include "playtest/commands.h"
#include "playtest/device.h"
#include "playtest/screen.h"
#include "ship/player.h"

namespace voidlark::bench {
namespace {

constexpr int kLaunches = 3;
constexpr float kMostLevelSeconds = 300;
/// The seconds spent in the level on each trip.
constexpr float kTripSeconds = 5;

/// A returning player who has finished the adventure with a strong ship, and whom nothing interrupts.
constexpr const char* kLaunch = R"(
set UserName "Tester"
set Inventory_startShip1 0
set DailyRewardNextCollect "3000000000000000000"
set LevelCompleted 136
set "Lark shipPower" 20
set "Lark fireLevel" 8
ads off
launch
expect object Home within 10
expect no object LoadingScreen within 5
)";
constexpr const char* kToMap = R"(
tap AdventureButton
expect scene Map_Level within 10
wait 0.5
)";
constexpr const char* kToLevel = R"(
tap LevelButton{0}
tap StartButton
expect scene Level{0} within 10
)";
constexpr const char* kToHome = R"(
tap PauseButton
tap HomeButton
expect scene Map_Level within 10
tap BackButton
expect scene Main within 10
expect no object LoadingScreen within 5
)";

double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Plays steps written as in a playtest script.
void Play(playtest::Device& device, const std::string& steps) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "steps.play";
  std::ofstream(file) << steps;
  for (const playtest::Line& line : playtest::ReadScript(file)) {
    try {
      playtest::RunCommand(device, line);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}\n{}", line.text, error.what(), playtest::DescribeScreen()));
    }
  }
}

/// Starts a level from the home screen, with a full tank so that any number of trips can be made. The ship cannot be
/// hit, and its fire is as strong as pickups make it, so that the level ends.
void EnterLevel(playtest::Device& device, int level) {
  Play(device, kToMap);
  if (const Ref<energieManager> tank = energieManager::Instance)
    tank->IncEnergie(std::max(tank->maxEnergie - tank->actualEnergie, 0));
  Play(device, fmt::format(kToLevel, level));
  device.pilot().SetManner(playtest::Autopilot::Manner::Still);
  GodMode::GM = true;
  Player::instance->SetShipPower(Player::instance->FireLevelLimit());
}

struct FrameCost {
  double microseconds = 0;
  /// The frame wrote the profile to the disk.
  bool committed = false;
};

/// The game's cost of each frame of the level.
std::vector<FrameCost> FlyLevel(int level) {
  const TemporaryFolder data;
  playtest::Device device({.data_dir = data.path(), .developer = true}, 1);
  Play(device, kLaunch);
  EnterLevel(device, level);
  std::vector<FrameCost> frames;
  const Ref<GameManagerBehavior> fight = GameManagerBehavior::Instance;
  while (fight && !fight->playerWin && !fight->gameOver && frames.size() < kMostLevelSeconds * 60) {
    const std::uint64_t writes = Prefs::writes();
    device.Frame();
    frames.push_back({device.frame_microseconds(), Prefs::writes() != writes});
  }
  return frames;
}

/// Runs `work` in a child process, so that each launch begins from nothing, and reads back what it wrote.
template <class Value>
std::vector<Value> InChild(const std::function<std::vector<Value>()>& work) {
  static_assert(std::is_trivially_copyable_v<Value>);
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(pipe_ends[0]);
    int status = EXIT_SUCCESS;
    try {
      const std::vector<Value> values = work();
      const auto bytes = static_cast<ssize_t>(values.size() * sizeof(Value));
      if (write(pipe_ends[1], values.data(), bytes) != bytes) status = EXIT_FAILURE;
    } catch (const std::exception& error) {
      fmt::print(stderr, "voidlark-bench: {}\n", error.what());
      status = EXIT_FAILURE;
    }
    std::fflush(nullptr);
    // The game's threads may still be running.
    std::_Exit(status);
  }
  close(pipe_ends[1]);
  std::vector<Value> values;
  Value value{};
  while (read(pipe_ends[0], &value, sizeof value) == sizeof value) values.push_back(value);
  close(pipe_ends[0]);
  int status = -1;
  waitpid(child, &status, 0);
  if (status != 0) throw std::runtime_error("the game failed in the benchmark");
  return values;
}

/// A launch's frames that committed the profile: how many, and the slowest. The quickest launch's slowest is kept.
void CountCommits(const std::vector<FrameCost>& run, LevelCosts& costs) {
  int commits = 0;
  double slowest = 0;
  for (const FrameCost& frame : run) {
    if (!frame.committed) continue;
    ++commits;
    slowest = std::max(slowest, frame.microseconds);
  }
  costs.commit_frames = std::max(costs.commit_frames, commits);
  costs.slowest_commit_microseconds = std::min(costs.slowest_commit_microseconds, slowest);
}

/// The median and the slowest of the frames that committed nothing.
void CountLogic(const std::vector<double>& times, const std::vector<bool>& committing, LevelCosts& costs) {
  std::vector<double> logic;
  for (size_t i = 0; i < times.size(); ++i) {
    if (committing[i]) continue;
    if (times[i] > costs.slowest_microseconds) {
      costs.slowest_microseconds = times[i];
      costs.slowest_frame = static_cast<int>(i);
    }
    logic.push_back(times[i]);
  }
  if (logic.empty()) throw std::runtime_error(fmt::format("level {} had no frame of logic alone", costs.level));
  costs.frames = static_cast<int>(times.size());
  std::ranges::sort(logic);
  costs.median_microseconds = logic[logic.size() / 2];
}

}  // namespace

std::vector<LevelCosts> MeasureLevels(const std::vector<int>& levels) {
  setenv("VOIDLARK_LOG", "faults", /*replace=*/0);
  std::vector<LevelCosts> all;
  for (const int level : levels) {
    LevelCosts costs{.level = level, .slowest_commit_microseconds = std::numeric_limits<double>::infinity()};
    std::vector<double> times;
    // A launch may commit a frame sooner or later than another, so a frame that commits in any of them is left out of
    // the logic, and the commits are counted launch by launch.
    std::vector<bool> committing;
    for (int launch = 0; launch < kLaunches; ++launch) {
      const std::vector<FrameCost> run = InChild<FrameCost>([level] { return FlyLevel(level); });
      CountCommits(run, costs);
      // The runs are alike, but a frame more or less at the end is harmless.
      if (launch == 0 || run.size() < times.size()) {
        times.resize(run.size(), std::numeric_limits<double>::infinity());
        committing.resize(run.size());
      }
      for (size_t i = 0; i < times.size(); ++i) {
        times[i] = std::min(times[i], run[i].microseconds);
        if (run[i].committed) committing[i] = true;
      }
    }
    CountLogic(times, committing, costs);
    all.push_back(costs);
  }
  return all;
}

Trips MeasureTrips(int level, int trips) {
  setenv("VOIDLARK_LOG", "faults", /*replace=*/0);
  const std::vector<double> megabytes = InChild<double>([&] {
    const TemporaryFolder data;
    playtest::Device device({.data_dir = data.path(), .developer = true}, 1);
    Play(device, kLaunch);
    std::vector<double> in_level;
    // The first trip is the first time that the pause menu and the way back run, and their code and text come in.
    for (int trip = 0; trip <= trips; ++trip) {
      EnterLevel(device, level);
      device.Play(kTripSeconds);
      in_level.push_back(ResidentMegabytes());
      device.pilot().SetManner(playtest::Autopilot::Manner::Off);
      Play(device, kToHome);
    }
    return in_level;
  });
  return {.trips = trips, .first_megabytes = megabytes.at(1), .last_megabytes = megabytes.back()};
}

}  // namespace voidlark::bench
