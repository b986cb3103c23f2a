// Prints each performance budget as a ratio within this run, or as a count, so that the machine's speed drops out.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <string>

#include "bench/allocations.h"
#include "bench/barrage.h"
#include "bench/boss_fights.h"
#include "bench/level_costs.h"

namespace voidlark::bench {
namespace {

// Whatever a barrage allocates or builds up in its first 600 frames happens before timing and
// counting begin, so the counters describe the steady state.
constexpr int kWarmUpFrames = 600;
// This number is passed to the library as the iteration count and divides the total of hits. The
// label of the allocation budget spells out 600 as well, so the two must change together.
constexpr int kMeasuredFrames = 600;
constexpr int kRepetitions = 7;
constexpr int kTripLevel = 40;
constexpr int kTrips = 100;

using MakeBarrage = std::unique_ptr<Barrage> (*)(int bullets);

// The library calls this once for each repetition. Seeding before the barrage is made gives the
// repetitions the same random numbers from its construction on, which keeps their times
// comparable.
void PlayFrames(benchmark::State& state, MakeBarrage make, int bullets) {
  Random::Seed(1);
  const std::unique_ptr<Barrage> barrage = make(bullets);
  for (int i = 0; i < kWarmUpFrames; ++i) barrage->Frame();

  const int64_t hits_before = barrage->hits();
  int64_t allocations = 0;
  for ([[maybe_unused]] auto frame : state) {
    // The count is read just before and after the frame, so allocations made elsewhere, for
    // instance by the library, stay out of the sum.
    const int64_t before = AllocationCount();
    barrage->Frame();
    allocations += AllocationCount() - before;
  }
  // Both counters are totals over the whole repetition, not averages: one allocation in 600 frames
  // is enough to miss a limit of 0.
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["hits"] = static_cast<double>(barrage->hits() - hits_before);
}

/// Keeps each case's quickest repetition: the one that the rest of the machine disturbed least.
class Quickest : public benchmark::BenchmarkReporter {
 public:
  // Returning false here would stop the library from running the benchmarks.
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean and the standard
      // deviation. A small deviation would otherwise pass for the quickest run.
      if (run.run_type != Run::RT_Iteration) continue;
      // The first run of a name is inserted and then compared with itself, which changes nothing.
      // Later runs find the stored one and replace it if they are quicker, counters included.
      Run& best = runs_.try_emplace(run.run_name.function_name, run).first->second;
      if (run.GetAdjustedCPUTime() < best.GetAdjustedCPUTime()) best = run;
    }
  }

  // The time is per iteration and in the unit of the registration, so the name of this method
  // holds only while the cases ask for kMicrosecond. A name that was not reported makes at()
  // throw.
  double microseconds(const std::string& name) const { return runs_.at(name).GetAdjustedCPUTime(); }
  double counter(const std::string& name, const std::string& counter) const {
    return runs_.at(name).counters.at(counter);
  }

 private:
  std::map<std::string, Run> runs_;
};

// The name is both the label in the output and the key under which Quickest stores the results, so
// no two cases may share one.
struct Case {
  const char* name;
  MakeBarrage make;
  int bullets;
};
constexpr Case kBare{"bare array, 2,000 bullets", MakeBareBarrage, 2000};
constexpr Case kBusy{"engine, 2,000 bullets", MakeEngineBarrage, 2000};
constexpr Case kCrowded{"engine, 8,000 bullets", MakeEngineBarrage, 8000};

struct Budget {
  const char* what;
  double measured, limit;
  /// What goes with the figure, on a line of its own.
  std::string aside{};
};

/// Every sixth level from the first boss on: half of them are boss levels, the last one among them.
std::vector<int> SampleLevels() {
  std::vector<int> levels;
  // The steps give 4, 10, 16 and so on, and 22 of them reach 136 exactly. With another start or
  // step the last level may drop out.
  for (int level = 4; level <= 136; level += 6) levels.push_back(level);
  return levels;
}

bool MeetsBudgets() {
  double worst_ratio = 0, slowest_commit = 0;
  int commit_frames = 0;
  for (const LevelCosts& level : MeasureLevels(SampleLevels())) {
    // With a median of 200 us and a slowest frame of 1500 us the ratio is 7.5, within the limit of
    // 10.
    const double ratio = level.slowest_microseconds / level.median_microseconds;
    worst_ratio = std::max(worst_ratio, ratio);
    fmt::print("level {:3}: {:5} frames, median {:5.1f} us, slowest frame {:5} {:7.1f} us, {:4.1f} times", level.level,
               level.frames, level.median_microseconds, level.slowest_frame, level.slowest_microseconds, ratio);
    if (level.commit_frames > 0) {
      commit_frames += level.commit_frames;
      slowest_commit = std::max(slowest_commit, level.slowest_commit_microseconds);
      fmt::print("; {} committing the profile, at most {:.1f} us", level.commit_frames,
                 level.slowest_commit_microseconds);
    }
    fmt::print("\n");
  }
  const Trips trips = MeasureTrips(kTripLevel, kTrips);
  fmt::print("in level {} after the first of {} trips from the home screen {:.1f} MB, after the last {:.1f} MB\n",
             kTripLevel, trips.trips, trips.first_megabytes, trips.last_megabytes);

  constexpr std::array kCases{kBare, kBusy, kCrowded};
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark(c.name, PlayFrames, c.make, c.bullets)
        ->Iterations(kMeasuredFrames)
        ->Repetitions(kRepetitions)
        ->Unit(benchmark::kMicrosecond);
  }
  Quickest results;
  benchmark::RunSpecifiedBenchmarks(&results);
  for (const Case& c : kCases) {
    fmt::print("{:<28}{:7.1f} us and {:.0f} hits a frame\n", c.name, results.microseconds(c.name),
               results.counter(c.name, "hits") / kMeasuredFrames);
  }

  const BusiestFrame fight = BusiestBossFrame();
  fmt::print("the boss fight with the most draw calls is {}\n", fight.wave);

  // Four times the bullets at a cost in proportion would give 4, so the limit of 5 leaves some
  // room above linear growth. Memory that goes from 200 to 203 megabytes has grown by 1.5 percent;
  // shrinking gives a negative figure, which meets the budget.
  const Budget budgets[] = {
      {"a frame of 2,000 bullets against the bare array",
       results.microseconds(kBusy.name) / results.microseconds(kBare.name), 4},
      {"a frame of 8,000 bullets against 2,000", results.microseconds(kCrowded.name) / results.microseconds(kBusy.name),
       5},
      {"heap allocations in 600 steady frames", results.counter(kBusy.name, "allocations"), 0},
      {"draw calls in the busiest boss fight", static_cast<double>(fight.draw_calls), 60},
      {"a level's slowest logic frame against its median, in the worst level", worst_ratio, 10,
       fmt::format("the {} frames that committed the profile counted apart: the slowest of them {:.1f} us",
                   commit_frames, slowest_commit)},
      {"megabytes in a level", std::max(trips.first_megabytes, trips.last_megabytes), 250},
      {"growth in percent over the trips", 100 * (trips.last_megabytes / trips.first_megabytes - 1), 2},
  };
  size_t met = 0;
  for (const auto& [what, measured, limit, aside] : budgets) {
    // A figure exactly on its limit is met. One that is not a number compares false and counts as
    // missed.
    met += measured <= limit;
    fmt::print("{:<7}{}: {:.3g} (at most {})\n", measured <= limit ? "met" : "MISSED", what, measured, limit);
    // The empty text is padded to the same seven columns as the verdict, which lines the aside up
    // with the description above it.
    if (!aside.empty()) fmt::print("{:<7}{}\n", "", aside);
  }
  fmt::print("{} of {} budgets met\n", met, std::size(budgets));
  return met == std::size(budgets);
}

}  // namespace
}  // namespace voidlark::bench

int main(int, char** argv) try {
  // Interleaved, the cases share whatever else the machine is doing.
  char interleave[] = "--benchmark_enable_random_interleaving=true";
  // The library receives the program's name and this one flag; arguments from the command line are
  // not passed on. The plus turns the array into a char*, the type of argv[0].
  std::array arguments{argv[0], +interleave};
  int count = arguments.size();
  benchmark::Initialize(&count, arguments.data());
  return voidlark::bench::MeetsBudgets() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "voidlark-bench: {}\n", error.what());
  return EXIT_FAILURE;
}
