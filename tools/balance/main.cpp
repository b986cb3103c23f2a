/*
 * Reads the command line, flies one balance run with the autopilot and turns the verdict into the
 * exit status. main gathers the options into a Trial, builds the logbook, the device and the
 * pilot, and hands over to Play, which launches the game, goes to the map and calls the chosen
 * run. An exception during the run becomes a failed requirement, while one raised in the setup is
 * printed by main.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <map>

#include "balance/career.h"
#include "balance/pilot.h"
#include "balance/trials.h"
#include "balance/verdict.h"
#include "platform/core/temporary_folder.h"
#include "platform/services/ad_supply.h"
#include "playtest/device.h"
#include "playtest/screen.h"

namespace voidlark::balance {
namespace {

using Run = void (*)(Pilot&, const Trial&, Verdict&);

// The keys are the words that RUN accepts on the command line. A career uses only the trial's last
// level, because it starts from the profile's progress.
const std::map<std::string, Run> kRuns = {
    {"career",
     [](Pilot& pilot, const Trial& trial, Verdict& verdict) { PlayCareer(pilot, trial.levels.back(), verdict); }},
    {"sweep", Sweep},
    {"still", StandStill},
    {"bare", FlyBare},
    {"difficulties", CompareDifficulties}};

bool Play(playtest::Device& device, Pilot& pilot, Run run, const Trial& trial) {
  Verdict verdict;
  try {
    AdSupply::Switch(false);
    device.Launch();
    device.pilot().SetManner(Pilot::Manner::Well);  // For the tutorial.
    pilot.GoToMap();
    run(pilot, trial, verdict);
    device.Quit();
  } catch (const std::exception& error) {
    // The screen can be described only while the game runs, so a failure before or after that
    // gives the error alone.
    verdict.Require(false, "{}\n{}", error.what(), device.running() ? playtest::DescribeScreen() : "");
  }
  return verdict.passed();
}

}  // namespace
}  // namespace voidlark::balance

int main(int argc, char** argv) try {
  using namespace voidlark;
  using namespace voidlark::balance;
  using enum Difficulty;

  Options options;
  uint64_t seed = 1;
  std::string run;
  int first = 1, last = kLevels, step = 1;
  // These three difficulties hold unless --on names others.
  Trial trial{.levels = {}, .difficulties = {Normal, Hard, Insane}};
  std::filesystem::path log, shots, waves;
  const std::map<std::string, Difficulty> difficulties{
      {NameOf(Normal), Normal}, {NameOf(Hard), Hard}, {NameOf(Insane), Insane}};

  CLI::App app("Flies the adventure with the autopilot and judges its balance. See docs/balance.md.",
               "voidlark-balance");
  app.add_option("RUN", run)->required()->check(CLI::IsMember(kRuns));
  app.add_option("--from", first, "The first level; a career goes on from its profile")->check(CLI::Range(1, kLevels));
  app.add_option("--to", last, "The last level")->check(CLI::Range(1, kLevels));
  app.add_option("--step", step, "Fly only every so many levels")->check(CLI::PositiveNumber);
  // The transformer turns a name such as "hard" into its Difficulty before it is stored.
  app.add_option("--on", trial.difficulties, "The difficulties to sweep or compare")
      ->transform(CLI::CheckedTransformer(difficulties));
  app.add_option("--data-dir", options.data_dir, "Where the profile is kept (default: a temporary folder)");
  app.add_option("--seed", seed, "The same options and seed give the same run");
  app.add_option("--log", log, "A file for the table of flights");
  app.add_option("--shots", shots, "A folder for a picture of each defeat and stall");
  app.add_option("--waves", waves, "A folder for a picture of each wave, a few seconds in");
  CLI11_PARSE(app, argc, argv);
  if (first > last) throw std::runtime_error("--from lies beyond --to");
  // The last level is flown only if the steps land on it: 1 to 10 by 4 gives 1, 5 and 9. The check
  // above ensures at least one level, which a career's levels.back() needs.
  for (int level = first; level <= last; level += step) trial.levels.push_back(level);

  // A value that is already set in the environment is kept.
  setenv("VOIDLARK_LOG", "faults", /*replace=*/0);
  // Declared before the device, so that a temporary folder outlives the device that keeps its data
  // there.
  std::optional<TemporaryFolder> temporary;
  if (options.data_dir.empty()) options.data_dir = temporary.emplace().path();
  options.developer = run == "sweep";
  Logbook logbook(log);
  playtest::Device device(options, seed);
  // The pilot is given the device and the logbook, so it is made after them and destroyed first.
  Pilot pilot(device, logbook);
  pilot.shots_folder = shots;
  pilot.waves_folder = waves;
  // The option's check has let only known names through, so at() finds the run.
  return Play(device, pilot, kRuns.at(run), trial) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "voidlark-balance: " << error.what() << "\n";
  return EXIT_FAILURE;
}
