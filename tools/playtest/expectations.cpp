// What a script can expect. A new subject is a function and a row of `kSubjects`; `no` and `within` come with it.
#include "playtest/expectations.h"

#include <fmt/format.h>

#include "foundation/game_state.h"
#include "platform/scene/objects.h"
#include "platform/scene/scenes.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"
#include "playtest/arguments.h"
#include "playtest/device.h"
#include "playtest/screen.h"

namespace voidlark::playtest {
namespace {

struct Finding {
  bool holds;
  /// What is so instead, where the description of the screen would not tell.
  std::string actual;
};
using Probe = std::function<Finding()>;

// The word is copied into the probe, which may run again after many frames, when the arguments
// have long been read.
Probe SceneIs(Device&, Arguments& arguments) {
  return [name = arguments.TakeText()] { return Finding{Scenes::active_name() == name}; };
}

Probe StateIs(Device&, Arguments& arguments) {
  const std::string& name = arguments.TakeText();
  const auto state = Reader().Read<GameState>(Value::Parse(name, "expect state"));
  return [state] { return Finding{GameStateIs(state)}; };
}

Probe EventWasSent(Device&, Arguments& arguments) {
  return [name = arguments.TakeText()] {
    // The cast to a reference throws std::bad_cast if other analytics are installed.
    return Finding{dynamic_cast<const LocalAnalytics&>(*Services::Get().analytics).WasSent(name)};
  };
}

Probe TextShows(Device&, Arguments& arguments) {
  return [text = arguments.TakeText()] { return Finding{std::ranges::count(ShownTexts(), text) > 0}; };
}

Probe ObjectIsActive(Device&, Arguments& arguments) {
  return [name = arguments.TakeText()] { return Finding{static_cast<bool>(Find(name))}; };
}

// closing() looks inside the running game, so the row for this subject has to keep needs_game.
Probe GameCloses(Device& device, Arguments&) {
  return [&device] { return Finding{device.closing()}; };
}

std::string Spelled(const ProfileValue* value) {
  if (!value) return "absent";
  if (const auto* text = std::get_if<std::string>(value)) return fmt::format("\"{}\"", *text);
  // The # keeps the decimal point, so a float 3 is not mistaken for an int 3, which the test for
  // equality tells apart.
  if (const auto* number = std::get_if<float>(value)) return fmt::format("{:#}", *number);
  return std::to_string(std::get<int>(*value));
}

// Null and text both give nothing, since get_if returns null for a null pointer as it does for
// another type.
std::optional<double> NumberIn(const ProfileValue* value) {
  if (const auto* integer = std::get_if<int>(value)) return *integer;
  if (const auto* number = std::get_if<float>(value)) return *number;
  return {};
}

/// Reads "absent", a value, or a comparison with a number. The test gets null for an absent key.
std::function<bool(const ProfileValue*)> TakeValueTest(Arguments& arguments) {
  if (arguments.TakeIf("absent")) return [](const ProfileValue* value) { return !value; };

  using Compare = bool (*)(double, double);
  const std::pair<std::string_view, Compare> comparisons[] = {{">", [](double a, double b) { return a > b; }},
                                                              {">=", [](double a, double b) { return a >= b; }},
                                                              {"<", [](double a, double b) { return a < b; }},
                                                              {"<=", [](double a, double b) { return a <= b; }}};
  for (const auto& [sign, compare] : comparisons) {
    if (!arguments.TakeIf(sign)) continue;
    const ProfileValue written = arguments.TakeValue();
    const std::optional<double> limit = NumberIn(&written);
    if (!limit) throw std::runtime_error("only numbers can be compared");
    // Both sides are compared as doubles, so an int key can be held against a float bound. An
    // absent or text key fails every comparison, so "no" in front lets it pass: "no key coins > 5"
    // holds where coins is absent.
    return [compare = compare, bound = *limit](const ProfileValue* value) {
      return NumberIn(value) && compare(*NumberIn(value), bound);
    };
  }
  // Variants are equal only if their types match too: an int 5 does not equal a float 5.
  return [wanted = arguments.TakeValue()](const ProfileValue* value) { return value && *value == wanted; };
}

Probe KeyIs(Device& device, Arguments& arguments) {
  const std::string& key = arguments.TakeText();
  return [&device, key, test = TakeValueTest(arguments)] {
    Finding finding;
    // The result and its wording are copied out inside the callback, as the profile may be closed
    // once it returns.
    device.WithProfile([&] { finding = {test(Prefs::Find(key)), key + " is " + Spelled(Prefs::Find(key))}; });
    return finding;
  };
}

struct Subject {
  std::string_view name;
  Probe (*read)(Device&, Arguments&);
  // False only where the probe works without a game; for a key, WithProfile() then opens the
  // profile itself.
  bool needs_game = true;
};

constexpr Subject kSubjects[] = {
    {"scene", SceneIs},         {"state", StateIs},   {"event", EventWasSent}, {"text", TextShows},
    {"object", ObjectIsActive}, {"exit", GameCloses}, {"key", KeyIs, false},
};

}  // namespace

void Expect(Device& device, Arguments& arguments) {
  const bool wanted = !arguments.TakeIf("no");
  const std::string& name = arguments.TakeText();
  const Subject* subject = std::ranges::find(kSubjects, name, &Subject::name);
  if (subject == std::end(kSubjects)) throw std::runtime_error("unknown expectation " + name);

  const Probe probe = subject->read(device, arguments);
  // Without "within" the patience is 0: one test now and no frame, which is why a key can be
  // checked with the game off.
  const float seconds = arguments.TakePatience(0);
  arguments.ExpectEnd();
  if (!device.running() && (subject->needs_game || seconds > 0)) throw std::runtime_error("the game is not running");

  // With "no", this passes the first time the subject does not hold; it does not watch for the
  // whole span.
  if (device.PlayUntil([&] { return probe().holds == wanted; }, seconds)) return;
  // No frame has passed since the last failed test, so this describes the same moment.
  const std::string actual = probe().actual;
  throw std::runtime_error(actual.empty() ? "not so" : "not so: " + actual);
}

}  // namespace voidlark::playtest
