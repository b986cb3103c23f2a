/*
 * Drives the game by tapping controls found by name, and flies levels from the map and back to it.
 * A flight waits for energy, opens and starts the level, watches the fight until it is won, lost
 * or stalled, and is entered in the logbook once the map is reached again. A control or scene that
 * does not come in time ends in a std::runtime_error, which only Persist catches, and only while a
 * daily reward is on screen.
 */
#include "balance/pilot.h"

#include <fmt/format.h>

#include "foundation/balances.h"
#include "foundation/game_state.h"
#include "foundation/scene_names.h"
#include "platform/scene/objects.h"
#include "platform/scene/scenes.h"
#include "platform/ui/control.h"
#include "platform/ui/queries.h"
#include "play/game_manager_behavior.h"
#include "playtest/device.h"
#include "playtest/finger.h"

namespace voidlark::balance {
namespace {

constexpr float kPatienceSeconds = 10;
/// A wave that lasts longer has stalled.
constexpr float kLongestWaveSeconds = 240;
constexpr float kGlanceSeconds = 0.3f;
// With 0.3 seconds of play after each glance, the search gives up after 300 seconds or more.
constexpr int kMostGlances = 1000;
/// Long enough for a wave to come in and show its shape.
constexpr float kWaveShotSeconds = 6;

/// What leads toward the map, the most urgent first.
constexpr const char* kWaysOn[] = {"NoThanksButton", "CloseButton", "ConfirmButton", "OkButton",
                                   "ContinueButton", "HomeButton",  "BackButton",    "AdventureButton"};

/// The names of the controls that a tap would reach now.
std::vector<std::string> ControlsInReach() {
  std::vector<std::string> names;
  for (const Ref<Control>& control : VisibleControls()) {
    if (control->usable() && playtest::TapPointOf(*control)) names.push_back(control->object().name());
  }
  return names;
}

bool OnMap() {
  // The scene's name is not enough: the button must be in reach too, so a map that something
  // covers does not count.
  return Scenes::active_name() == scenes::kAdventureMap && GameStateIs(GameState::AdventureScene) &&
         std::ranges::count(ControlsInReach(), "NextLevelButton") > 0;
}

}  // namespace

void Pilot::Tap(const std::string& control) {
  if (const auto reason = playtest::TapControl(device_, {control}, kPatienceSeconds))
    throw std::runtime_error(fmt::format("cannot tap {}: {}", control, *reason));
}

void Pilot::WaitForScene(const std::string& name) {
  if (!device_.PlayUntil([&] { return Scenes::active_name() == name; }, kPatienceSeconds))
    throw std::runtime_error(name + " did not open");
}

void Pilot::GoToMap() {
  for (int glance = 0; !OnMap(); ++glance) {
    if (glance == kMostGlances) throw std::runtime_error("found no way to the map");
    StepTowardMap();
    device_.Play(kGlanceSeconds);
  }
}

void Pilot::StepTowardMap() {
  const std::vector<std::string> in_reach = ControlsInReach();
  const auto tap = [&](const std::string& name) {
    // TapControl returns a reason when it fails, so an empty result means success. A name that was
    // not in reach is turned down at once, without waiting up to a second for it.
    return std::ranges::count(in_reach, name) > 0 && !playtest::TapControl(device_, {name}, 1);
  };
  // `in_reach` is not renewed within a step, so a ConfirmButton that a day brings up is tapped at
  // the next glance at the earliest.
  if (Find("DailyReward") && std::ranges::count(in_reach, "ConfirmButton") == 0) {
    // Only the day that is due answers.
    for (const std::string& name : in_reach) {
      if (name.starts_with("Day") && !Find("Collected")) tap(name);
    }
  }
  for (const char* name : kWaysOn) {
    // One tap per step, because it may change the screen and leave `in_reach` out of date.
    if (tap(name)) return;
  }
}

void Pilot::WaitForEnergy() {
  if (Prefs::GetInt("actualEnergie", 1) > 0) return;
  // The four hours pass while the game is out of focus, with a frame run before the clock jumps.
  // Such a jump can make a daily reward fall due, so popups are sat out afterwards.
  Input::SetFocus(false);
  device_.Frame();
  DeviceClock::Advance(TimeSpan(4, 0, 0));
  Input::SetFocus(true);
  SitOutPopups();
}

void Pilot::Persist(const std::function<void()>& errand) {
  try {
    errand();
  } catch (const std::runtime_error&) {
    // Any other failure goes on to the caller, as does a failure of the second attempt. The errand
    // runs again from its first line, so it must bear being cut off anywhere.
    if (!Find("DailyReward")) throw;
    SitOutPopups();
    errand();
  }
}

/// A daily reward is followed by an offer, some seconds later.
void Pilot::SitOutPopups() {
  for (int popup = 0; popup < 2; ++popup) {
    device_.Play(kPatienceSeconds);
    GoToMap();
  }
}

Flight Pilot::Fly(int level, const std::function<void()>& choose, Manner manner) {
  // Stars are stored from index 0, so level 7 reads LevelStars(6). Their number is the difficulty
  // of this flight, capped at Insane.
  const int stars = std::min(Balances::Of(keys::LevelStars(level - 1)), static_cast<int>(Difficulty::Insane));
  Flight flight{.level = level, .difficulty = static_cast<Difficulty>(stars)};
  WaitForEnergy();
  Persist([&] {
    choose();
    Tap("StartButton");
    WaitForScene(scenes::Level(level));
  });

  device_.pilot().SetManner(manner);
  Fight(flight);
  // The picture must be taken before GoToMap leaves the level. The counter keeps a second loss of
  // the same level from overwriting the first.
  if (!flight.won() && !shots_folder.empty())
    device_.SaveScreenshot(shots_folder / fmt::format("level{}_{}.png", level, ++shots_));
  if (flight.won() && !device_.PlayUntil([] { return static_cast<bool>(Find("Victory")); }, kPatienceSeconds))
    throw std::runtime_error(fmt::format("level {} shows no victory", level));
  device_.pilot().SetManner(Manner::Off);
  // A stalled level is still running, and its pause menu has the HomeButton that GoToMap looks
  // for.
  if (flight.outcome == Outcome::Stalled) Tap("PauseButton");
  GoToMap();
  logbook_.Enter(flight);
  return flight;
}

void Pilot::Fight(Flight& flight) {
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  const auto over = [&] { return level->playerWin || level->gameOver; };
  // With two waves timed, the third is beaten once the level's counter reads 3.
  const auto wave_beaten = [&] { return level->wave > std::ssize(flight.wave_seconds); };
  for (bool stalled = false; !over() && !stalled;) {
    const double start = Time::precise_unscaled_now();
    if (!waves_folder.empty() && !device_.PlayUntil([&] { return over() || wave_beaten(); }, kWaveShotSeconds)) {
      device_.SaveScreenshot(waves_folder / fmt::format("level{:03}_{}_wave{}.png", flight.level,
                                                        NameOf(flight.difficulty), flight.wave_seconds.size() + 1));
    }
    // The limit starts after the wait for the picture, so with `waves_folder` set a wave may last
    // 6 + 240 seconds.
    stalled = !device_.PlayUntil([&] { return over() || wave_beaten(); }, kLongestWaveSeconds);
    const auto seconds = static_cast<float>(Time::precise_unscaled_now() - start);
    flight.seconds += seconds;
    // A wave cut short by defeat or a stall adds to the total seconds but gets no entry of its
    // own.
    if (wave_beaten()) flight.wave_seconds.push_back(RoundToInt(seconds));
  }
  if (over()) flight.outcome = level->playerWin ? Outcome::Won : Outcome::Lost;
}

}  // namespace voidlark::balance
