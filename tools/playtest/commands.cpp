// Every command of a script. A new one is a function and a row of `kCommands`.
#include "playtest/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <filesystem>

#include "platform/core/random.h"
#include "platform/net/reachability.h"
#include "platform/services/ad_supply.h"
#include "platform/storage/prefs.h"
#include "playtest/arguments.h"
#include "playtest/device.h"
#include "playtest/expectations.h"
#include "playtest/finger.h"
#include "playtest/monkey.h"
#include "playtest/screen.h"

namespace voidlark::playtest {
namespace {

constexpr float kTapPatienceSeconds = 10;

// The key is taken before the profile is touched, so a line without one fails first. The value is
// parsed inside the callback.
void SetKey(Device& device, Arguments& arguments) {
  const std::string& key = arguments.TakeText();
  device.WithProfile([&] { Prefs::Set(key, arguments.TakeValue()); });
}

/// As a lost file, or a backup restored without it, would leave the data folder.
void RemoveFile(Device& device, Arguments& arguments) {
  // Normalizing first resolves inner dots: "a/../b" becomes "b" and is accepted, while "a/../../b"
  // becomes "../b" and is refused below.
  const std::filesystem::path name = std::filesystem::path(arguments.TakeText()).lexically_normal();
  if (name.empty() || name.is_absolute() || *name.begin() == "..")
    throw std::runtime_error("expected a file of the data folder");
  device.WithDataFolder([&](const std::filesystem::path& folder) {
    // remove returns false when the file does not exist, and that fails the command, so a misspelt
    // name does not go unnoticed.
    if (!std::filesystem::remove(folder / name)) throw std::runtime_error("there is no " + name.string());
  });
}

/// "+30m"
std::optional<TimeSpan> ParseLeap(std::string_view text) {
  // The position of a letter here is the index of its length in kSeconds, so both must keep the
  // same order.
  constexpr std::string_view kUnits = "smhd";
  constexpr std::array kSeconds{1, 60, 60 * 60, 24 * 60 * 60};
  // Three characters are the least that hold a plus, a digit and a unit, so the range parsed below
  // is not empty.
  if (text.size() < 3 || text[0] != '+' || kUnits.find(text.back()) == kUnits.npos) return {};
  double amount = 0;
  // The number has to end right at the unit letter: "+3x0m" stops at the x and is no leap. "+1.5h"
  // gives 1.5 times 3600, that is 5400 seconds.
  if (std::from_chars(&text[1], &text.back(), amount).ptr != &text.back()) return {};
  return TimeSpan::FromSeconds(amount * kSeconds[kUnits.find(text.back())]);
}

void SetClock(Device&, Arguments& arguments) {
  const std::string& text = arguments.TakeText();
  // The leap is tried first; a text that is not one falls through to the ISO form, which is
  // converted to UTC.
  if (const auto leap = ParseLeap(text)) return DeviceClock::Advance(*leap);
  if (const auto time = DateTime::ParseIso(text)) return DeviceClock::Set(time->ToUtc());
  throw std::runtime_error("expected a time such as 2027-03-07T18:30:00Z, or a leap such as +30m");
}

/// Gives the reason if it could not.
std::optional<std::string> TryTap(Device& device, Arguments& arguments) {
  // Two bare numbers are a point. A quoted number is not taken for one, so a control labelled with
  // digits can be tapped by quoting its name.
  if (arguments.NextIsNumber()) return Tap(device, arguments.TakePoint()), std::nullopt;
  const Word& target = arguments.TakeWord();
  return TapControl(device, target, arguments.TakePatience(kTapPatienceSeconds));
}

void TapOrFail(Device& device, Arguments& arguments) {
  if (const auto reason = TryTap(device, arguments)) throw std::runtime_error(*reason);
}

void DragAcross(Device& device, Arguments& arguments) {
  // The declarators are evaluated in order, so "drag 100 200 300 400 0.5" goes from (100, 200) to
  // (300, 400) and leaves 0.5 for the last argument.
  const Vec2 from = arguments.TakePoint(), to = arguments.TakePoint();
  Drag(device, from, to, arguments.TakeNumber());
}

void TypeText(Device& device, Arguments& arguments) {
  Input::TypeText(arguments.TakeText());
  // The frame lets the game run with the typed text before the next command of the script.
  device.Frame();
}

void StrikeKey(Device& device, Arguments& arguments) {
  const std::optional<Key> key = KeyNamed(arguments.TakeText());
  if (!key) throw std::runtime_error("expected a key such as Escape, Enter, Backspace, Space, A or Digit1");
  Strike(device, *key);
}

void SwitchFocus(Device& device, Arguments& arguments) {
  Input::SetFocus(arguments.TakeSwitch());
  device.Frame();
}

/// `ads on`, or `ads first off` for one of the two networks.
void SwitchAds(Device&, Arguments& arguments) {
  using enum AdSupply::Network;
  // Without "first" or "second" the switch is passed on without naming a network.
  if (arguments.TakeIf("first")) return AdSupply::Switch(kFirst, arguments.TakeSwitch());
  if (arguments.TakeIf("second")) return AdSupply::Switch(kSecond, arguments.TakeSwitch());
  AdSupply::Switch(arguments.TakeSwitch());
}

void Fly(Device& device, Arguments& arguments) {
  using enum Autopilot::Manner;
  const std::string& manner = arguments.TakeText();
  // Checked before the pilot is touched, so a slip leaves its manner as it was. Still is not
  // offered to scripts.
  if (manner != "well" && manner != "badly" && manner != "off") throw std::runtime_error("expected well, badly or off");
  device.pilot().SetManner(manner == "well" ? Well : manner == "badly" ? Badly : Off);
}

/// What the game must be doing: `Playing` is running and not about to close.
enum class When { Always, Stopped, Running, Playing };

// The function is a plain pointer, so the lambdas in the table cannot capture anything; what they
// need comes from the device and the arguments.
struct Command {
  std::string_view name;
  When when;
  void (*run)(Device&, Arguments&);
};

// The rows "tap" and "tap?" share TryTap. The second drops the reason for a failed tap, but still
// throws if the line has no target.
constexpr Command kCommands[] = {
    {"set", When::Stopped, SetKey},
    {"remove", When::Stopped, RemoveFile},
    {"clock", When::Always, SetClock},
    {"seed", When::Running, [](Device&, Arguments& a) { Random::Seed(static_cast<uint64_t>(a.TakeNumber())); }},
    {"network", When::Always, [](Device&, Arguments& a) { Reachability::Switch(a.TakeSwitch()); }},
    {"ads", When::Always, SwitchAds},
    {"launch", When::Stopped, [](Device& device, Arguments&) { device.Launch(); }},
    {"quit", When::Running, [](Device& device, Arguments&) { device.Quit(); }},
    {"wait", When::Playing, [](Device& device, Arguments& a) { device.Play(a.TakeNumber()); }},
    {"tap", When::Playing, TapOrFail},
    {"tap?", When::Playing, [](Device& device, Arguments& a) { TryTap(device, a); }},
    {"drag", When::Playing, DragAcross},
    {"type", When::Playing, TypeText},
    {"key", When::Playing, StrikeKey},
    {"focus", When::Playing, SwitchFocus},
    {"fly", When::Running, Fly},
    {"monkey", When::Playing, [](Device& device, Arguments& a) { RunMonkey(device, a.TakeNumber()); }},
    {"expect", When::Always, Expect},
    {"shot", When::Running, [](Device& device, Arguments& a) { device.SaveScreenshot(a.TakeText()); }},
    {"list", When::Running, [](Device&, Arguments&) { fmt::print("{}", DescribeScreen()); }},
};

const Command& CommandNamed(std::string_view name) {
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error("unknown command");
  return *command;
}

}  // namespace

// Looks up the name alone; wrong or surplus arguments come to light when the command runs. The
// line must have at least one word.
void CheckCommand(const Line& line) { CommandNamed(line.words[0].text); }

void RunCommand(Device& device, const Line& line) {
  Arguments arguments(line.words);
  const Command& command = CommandNamed(arguments.TakeText());
  // The comparison covers both refusals: a running game with a command for a stopped one gives
  // true == true, and a stopped game with a command for a running one gives false == false.
  if (command.when != When::Always && device.running() == (command.when == When::Stopped)) {
    throw std::runtime_error(device.running() ? "not while the game is running" : "the game is not running");
  }
  // Commands marked Running, such as "shot" and "list", still work while the game is closing.
  if (command.when == When::Playing && device.closing()) throw std::runtime_error("the game has closed itself");
  command.run(device, arguments);
  // The command itself decides how many words it takes, so a surplus shows up after it has run:
  // "quit now" quits and then fails.
  arguments.ExpectEnd();
}

}  // namespace voidlark::playtest
