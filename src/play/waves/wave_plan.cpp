/*
 * Turns a wave's design into timed files of flight paths. The design is settled first: library
 * names and `like` are resolved, then the harder difficulties and a boss's squads are merged in.
 * The formation's picture then becomes a pool of places by letter, and each squad either takes its
 * letter's places out of that pool or flies through as a stream. Whatever remains in the pool is a
 * mistake in the design, so the squads have to be planned before that check.
 */
#include "play/waves/wave_plan.h"

#include <fmt/format.h>

#include <map>

#include "enemies/bosses/boss_wave.h"
#include "platform/content/content.h"
#include "platform/content/expander.h"

namespace voidlark {
namespace {

/// A character of a formation's picture is half a place wide, so that rows can be staggered.
constexpr float kColumnWidth = 0.34f;
constexpr float kRowHeight = 0.7f;
constexpr float kTopRow = 3.5f;
/// Farther out, an enemy would sway off the screen or out of the ship's reach.
constexpr float kWidestPlace = 2.05f;
/// A stream leaves in strides of this length, until it is surely past the play area's walls.
constexpr float kExitStride = 2.5f;
// Measured from the origin, not from the point where the path ends.
constexpr float kExitDistance = 16;

enum class Side { left, right, both, cross, above };

using Places = std::map<char, std::vector<Vec2>>;

float NumberOr(const Value& value, float otherwise) { return value.is_null() ? otherwise : value.AsFloat(); }

/// Maps merge key by key, at any depth; anything else is replaced.
Value Overlay(const Value& base, const Value& changes) {
  // A missing key reads as null and so keeps the base's value: {a: 1, b: {c: 2, d: 3}} changed by
  // {b: {c: 5}} gives {a: 1, b: {c: 5, d: 3}}. It also means that null cannot erase anything;
  // designs use false for that.
  if (changes.is_null()) return base;
  if (!base.is_map() || !changes.is_map()) return changes;
  std::vector<Value::Entry> entries;
  for (const auto& [key, value] : base.AsMap()) entries.push_back({key, Overlay(value, changes[key])});
  for (const Value::Entry& entry : changes.AsMap()) {
    if (!base.Has(entry.key)) entries.push_back(entry);
  }
  return Value::Map(std::move(entries), changes.source());
}

Value FromLibrary(const Value& name) {
  Value found;
  // The search goes on after a match, so that a name used in two library files is reported instead
  // of depending on the order of the files.
  for (const std::string& file : Content::Get().List("waves/library")) {
    const Value wave = Content::Get().Data(file)[name.AsText()];
    if (wave.is_null()) continue;
    if (!found.is_null()) wave.Fail(fmt::format("a second wave named '{}'", name.AsText()));
    found = wave;
  }
  if (found.is_null()) name.Fail(fmt::format("there is no wave '{}' in waves/library/", name.AsText()));
  return found;
}

Value DesignOf(const Value& wave) {
  const NestingGuard guard(wave);
  const Value written = wave.is_scalar() ? FromLibrary(wave) : wave;
  // The deepest ancestor is the bottom layer: for A like B like C, B is laid over C and then A
  // over both. The `like` key stays in the result, which is why `PlanWave` has to accept it.
  return written.Has("like") ? Overlay(DesignOf(written["like"]), written) : written;
}

/// The places of each letter: row by row from the top, and in a row from the middle outward.
Places ReadFormation(const Value& reference) {
  const Value rows = NamedOrWritten(reference, "waves/formations");
  size_t width = 0;
  // All rows share the grid of the longest one. A shorter row is not centred by itself but needs
  // leading blanks.
  for (const Value& row : rows.AsList()) width = std::max(width, row.AsText().size());
  Places places;
  float y = kTopRow;
  for (const Value& row : rows.AsList()) {
    for (size_t column = 0; column < row.AsText().size(); ++column) {
      const char letter = row.AsText()[column];
      if (letter == ' ' || letter == '.') continue;
      // With 13 columns the first lies at -6 * 0.34 = -2.04, just inside the limit of 2.05; with
      // 14 it would lie at -2.21.
      const float x = (column - (width - 1) / 2.f) * kColumnWidth;
      if (std::abs(x) > kWidestPlace) row.Fail("this row is too wide for the screen; 13 characters fit");
      places[letter].emplace_back(x, y);
    }
    y -= kRowHeight;
  }
  // This order decides who arrives first. Places in one row at -0.68, 0 and 0.68 come out as 0,
  // -0.68, 0.68, because the stable sort leaves the left one ahead when distances are equal.
  for (auto& [letter, list] : places)
    std::ranges::stable_sort(list, {}, [](Vec2 place) { return std::pair(-place.y, std::abs(place.x)); });
  return places;
}

PlannedPath ReadPath(const Value& reference) {
  const Value points = NamedOrWritten(reference, "waves/paths");
  PlannedPath path;
  for (const Value& point : points.AsList()) {
    const auto parts = point.AsList();
    const bool warp = parts.size() == 3 && parts[2].AsText() == "warp";
    if (parts.size() != 2 && !warp) point.Fail("expected [x, y] or [x, y, warp]");
    path.push_back({{parts[0].AsFloat(), parts[1].AsFloat()}, warp});
  }
  if (path.empty()) points.Fail("expected at least one point");
  return path;
}

PlannedPath Placed(PlannedPath path, bool mirrored, float shift = 0) {
  // The shift is added before mirroring, so lanes are mirrored too: x = 1 with a shift of 0.5 ends
  // at 1.5, or at -1.5 in the mirror image.
  for (PlannedPoint& point : path) point.position.x = (mirrored ? -1 : 1) * (point.position.x + shift);
  return path;
}

/// Carries a path on along its last heading, at warp speed.
PlannedPath WithExit(PlannedPath path) {
  // Needs two points, which `AsStream` has checked.
  const Vec2 heading = Normalized(path.back().position - path[path.size() - 2].position);
  // A stretch is flown at warp speed only if both its ends warp, so the last drawn point must be
  // marked as well as the added ones.
  path.back().warp = true;
  // From (0, 10) heading straight up, this adds points at 12.5, 15 and 17.5. Without a heading the
  // points would stay where they are and the loop would not end, hence the first condition.
  while (heading != Vec2(0) && glm::length(path.back().position) < kExitDistance)
    path.push_back({path.back().position + heading * kExitStride, true});
  return path;
}

/// A squad's two files: the one on its path as drawn, and the one on the mirror image.
using Files = std::array<std::vector<PlannedPath>, 2>;

Files IntoFormation(const PlannedPath& entry, Side side, const std::vector<Vec2>& places) {
  Files files;
  for (const Vec2& place : places) {
    // With `both`, places right of the middle get the mirrored path; with `cross`, those left of
    // it do. A place exactly in the middle gets the path as drawn. With `above` nothing is
    // mirrored, and the path is shifted into the place's own column instead.
    const bool mirrored =
        side == Side::right || (side == Side::both && place.x > 0) || (side == Side::cross && place.x < 0);
    PlannedPath& path = files[mirrored].emplace_back(Placed(entry, mirrored, side == Side::above ? place.x : 0));
    path.push_back({place});
  }
  return files;
}

Files AsStream(const PlannedPath& route, Side side, const Value& squad) {
  if (route.size() < 2) squad.Fail("a stream needs a path of at least two points");
  std::vector<float> lanes = Reader().Read<std::vector<float>>(squad["lanes"]);
  if (lanes.empty()) lanes = {0};
  // Without a count there is one enemy for each lane, and a negative count becomes zero.
  const size_t count = std::max(0.f, NumberOr(squad["count"], lanes.size()));
  Files files;
  for (const bool mirrored : {false, true}) {
    // `both` and `cross` pass in both rounds, so the count holds for each side: 5 means ten
    // enemies.
    if (mirrored ? side == Side::left || side == Side::above : side == Side::right) continue;
    for (size_t n = 0; n < count; ++n) {
      // Lanes are used in turn: five enemies on lanes -1, 0, 1 take -1, 0, 1, -1, 0.
      const PlannedPath path = Placed(route, mirrored, lanes[n % lanes.size()]);
      files[mirrored].push_back(IsTrue(squad["loop"]) ? path : WithExit(path));
    }
  }
  return files;
}

void PlanSquad(const std::string& name, const Value& squad, Places& places, std::vector<PlannedFile>& planned) {
  ExpectKeys(squad, {"enemy", "path", "side", "at", "every", "speed", "warp", "health", "count", "lanes", "loop",
                     "programme", "spawner"});
  PlannedFile file{.squad = squad, .start = NumberOr(squad["at"], 0.5f), .interval = NumberOr(squad["every"], 0.3f)};
  // A boss flies its paths exactly as written, so this returns before anything about sides, places
  // or lanes is looked at.
  if (squad.Has("programme")) {
    file.boss = true;
    for (const Value& path : squad["programme"].AsList()) file.paths.push_back(ReadPath(path));
    planned.push_back(file);
    return;
  }

  const bool stream = squad.Has("count") || squad.Has("lanes");
  const bool in_formation = name.size() == 1 && places.contains(name[0]);
  // Equal means both or neither: a stream named after a letter still in the formation is refused,
  // as is a squad with no source of enemies.
  if (stream == in_formation)
    squad.Fail(fmt::format("squad '{}' needs either a letter in the formation, or a count or lanes", name));
  const PlannedPath path = ReadPath(squad.At("path"));
  const Side side = squad.Has("side") ? Reader().Read<Side>(squad["side"]) : stream ? Side::left : Side::both;
  // `extract` takes the letter out of the pool, which lets `PlanWave` see what nobody filled. The
  // extracted node lives until the end of this statement, long enough for the reference to its
  // list.
  const Files files =
      stream ? AsStream(path, side, squad) : IntoFormation(path, side, places.extract(name[0]).mapped());
  // Both files keep the same start and interval, so the mirrored one flies in step with the other.
  for (const std::vector<PlannedPath>& paths : files) {
    file.paths = paths;
    if (!paths.empty()) planned.push_back(file);
  }
}

}  // namespace

std::vector<std::string> WaveNames() {
  std::vector<std::string> names;
  for (const std::string& file : Content::Get().List("waves/library")) {
    for (const Value::Entry& wave : Content::Get().Data(file).AsMap()) names.push_back(wave.key);
  }
  return names;
}

WavePlan PlanWave(const Value& wave, WaveDifficulty difficulty) {
  WavePlan plan{.design = DesignOf(wave)};
  // Insane builds on hard: both sets of changes apply, and those for insane win.
  if (difficulty >= WaveDifficulty::hard) plan.design = Overlay(plan.design, plan.design["hard"]);
  if (difficulty >= WaveDifficulty::insane) plan.design = Overlay(plan.design, plan.design["insane"]);
  if (plan.design.Has("boss")) {
    const Value squads = BossSquads(plan.design, static_cast<int>(difficulty));
    const Value silent = Value::Scalar("false", wave.source());
    // The design goes on top, so squads or fire written in it override what the boss brings.
    plan.design = Overlay(Value::Map({{"squads", squads}, {"fire", silent}}, plan.design.source()), plan.design);
  }
  ExpectKeys(plan.design, {"boss", "again", "like", "formation", "squads", "fire", "tactic", "hazards", "extras",
                           "support", "hard", "insane"});

  Places places = ReadFormation(plan.design["formation"]);
  for (const auto& [name, squad] : plan.design.At("squads").AsMap()) {
    // A squad set to false is left out; its letter must then be gone from the formation too, or
    // the check below fails.
    if (IsTrue(squad)) PlanSquad(name, squad, places, plan.files);
  }
  if (!places.empty()) plan.design.Fail(fmt::format("no squad fills the places marked '{}'", places.begin()->first));
  if (plan.files.empty()) plan.design.Fail("a wave needs at least one enemy");
  return plan;
}

void ExpectKeys(const Value& map, std::initializer_list<std::string_view> known) {
  for (const auto& [key, value] : map.AsMap()) {
    if (std::ranges::count(known, key) == 0)
      map.Fail(fmt::format("unknown key '{}'; expected {}", key, fmt::join(known, ", ")));
  }
}

Value NamedOrWritten(const Value& reference, std::string_view file) {
  if (!reference.is_scalar()) return reference;
  const Value entry = Content::Get().Data(file)[reference.AsText()];
  if (entry.is_null()) reference.Fail(fmt::format("there is no '{}' in {}", reference.AsText(), file));
  return entry;
}

}  // namespace voidlark
