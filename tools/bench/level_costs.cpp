#include "bench/level_costs.h"

#include <unistd.h>

#include <ctime>
#include <fstream>

#include "app/components.h"
#include "foundation/game_state.h"
#include "foundation/i_singleton.h"
#include "foundation/profile_keys.h"
#include "platform/content/content.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/background.h"
#include "platform/scene/scenes.h"
#include "platform/storage/prefs.h"
#include "ship/player.h"

namespace voidlark::bench {
namespace {

constexpr int kFrames = 60 * 60;
constexpr int kRepetitions = 5;

double ThreadMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double ResidentMegabytes() {
  double total = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

LevelCosts MeasureLevel() {
  Log::SetEnabled(false);
  LevelCosts costs;
  // The runs are alike, so a frame's quickest time is its own cost without the machine's.
  std::vector<double> times(kFrames, std::numeric_limits<double>::infinity());
  for (int run = 0; run < kRepetitions; ++run) {
    Random::Seed(1);
    Engine engine({});
    RegisterGameComponents(engine.registry());
    SetGameState(GameState::AdventureScene, GameState::AdventureScene);
    Prefs::SetInt(keys::LevelStars(0), 2);
    Instantiate(LoadTemplate("gameSkills"))->GetComponent<ISingleton>()->InitializeInstance();
    Scenes::Load("Level40");
    for (int i = 0; i < 10; ++i) {
      Background::Get().Finish(30);
      engine.Frame();
    }
    Player::instance->GetComponent<Collider>()->SetEnabled(false);
    Player::instance->SetShipPower(Player::instance->FireLevelLimit());
    for (double& time : times) {
      Background::Get().Finish(30);
      const double start = ThreadMicroseconds();
      engine.Frame();
      time = std::min(time, ThreadMicroseconds() - start);
    }
    costs.megabytes = std::max(costs.megabytes, ResidentMegabytes());
  }
  const auto slowest = std::ranges::max_element(times);
  costs.slowest_microseconds = *slowest;
  costs.slowest_frame = static_cast<int>(slowest - times.begin());
  std::ranges::sort(times);
  costs.median_microseconds = times[times.size() / 2];
  return costs;
}

}  // namespace voidlark::bench
