/*
 * Builds a designed wave in the scene when its component loads. `PlanWave` first settles the
 * design and the flight paths; then the `ChickenControl` is set up, hazards, extras and support
 * are copied in as children, and the planned files are dealt out to spawners. The spawners come
 * last because their timings are compared with one another and they need the support object. Only
 * when those fields are final is each spawner's own `OnLoaded` run.
 */
#include "play/waves/wave_layout.h"

#include "enemies/formation/chicken_control.h"
#include "enemies/hazards/extra_nehezites_manager.h"
#include "platform/content/expression.h"
#include "play/waves/spawn_chicken.h"

namespace voidlark {
namespace {

constexpr float kSquadSpeed = 3.5f;
constexpr float kWarpSpeed = 10;
constexpr int kCurveResolution = 8;

Ref<SceneObject> EnemyTemplate(const Value& enemy) {
  // "hen" is looked up as "enemies/hen", while text with a slash in it, or a value that is not a
  // scalar, goes to the reader as written.
  const bool short_name = enemy.is_scalar() && enemy.AsText().find('/') == std::string::npos;
  return Reader().Object(short_name ? Value::Scalar("enemies/" + enemy.AsText(), enemy.source()) : enemy);
}

/// Hunters and kamikazes rewrite their paths as they attack, which works only for a straight one of a fixed length.
PlannedPath FitTo(const MoveEnemy& enemy, bool hunts_alone, const PlannedPath& path) {
  if (hunts_alone) return {path.front(), path.back()};
  if (!enemy.kamikaze && !enemy.kamikazePlayer) return path;
  // A path A, B, C, D becomes A, C, C, D, so the result has four points however many were drawn;
  // with only A, B it becomes A, A, A, B.
  const PlannedPoint& turn = path[path.size() - 2];
  return {path.front(), turn, turn, path.back()};
}

/// A spawner's wait ends on a frame and it spawns in the next, so this keeps a file's several spawners in step.
float WaitFor(int frames) { return std::max(frames - 1.5f, 0.f) * Time::kFrameSeconds; }

}  // namespace

void WaveLayout::Describe(Type<WaveLayout>& type) {
  type.Field("wave", &WaveLayout::wave).Required();
  type.Field("difficulty", &WaveLayout::difficulty);
  type.Field("health", &WaveLayout::health);
  type.Field("speed", &WaveLayout::speed);
}

void WaveLayout::OnLoaded() {
  const WavePlan plan = PlanWave(wave, difficulty);
  const Value& design = plan.design;

  ChickenControl& control = *GetComponent<ChickenControl>();
  // A design that says nothing about fire leaves it on; only an explicit false turns it off.
  control.willSpawnBullet = design["fire"].is_null() || design["fire"].AsBool();
  const Value& tactic = design["tactic"];
  // A single tactic is treated as a list of one. Parts are applied in order, so a later one
  // overwrites the fields it shares with an earlier one.
  for (const Value& part : tactic.is_list() ? tactic.AsList() : std::span(&tactic, 1))
    Configure(control, NamedOrWritten(part, "waves/tactics"));

  // `Overlay` cannot remove a key, so a harder difficulty or a derived wave drops an inherited
  // hazard by setting it to false.
  for (const auto& [name, timing] : design["hazards"].AsMap()) {
    if (IsTrue(timing)) AddHazard(name, timing);
  }
  for (const Value& extra : design["extras"].AsList()) AddCopy(extra);
  const Ref<SceneObject> support = design.Has("support") ? AddCopy(design["support"]) : nullptr;
  SetActiveIfPresent(support, false);

  std::vector<Ref<SpawnChicken>> spawners;
  for (const PlannedFile& file : plan.files) AddSpawners(file, spawners);
  waypoints_ = {};

  // The 1.5 frames taken off by `WaitFor` are added back: at 18 frames apart `timeSpawn` is 16.5
  // frames, and a spawner of seven enemies sends its last one 6 * 18 = 108 frames after its start.
  const auto end_time = [](Ref<SpawnChicken> s) {
    return s->timeBeginWaves + (s->waves.enemyPrefab.size() - 1) * (s->timeSpawn + 1.5f * Time::kFrameSeconds);
  };
  // The spawner that reports the wave complete must not be overtaken by its mirror twin.
  const Ref<SpawnChicken> last = std::ranges::max(spawners, {}, end_time);
  // There is a spawner to pick here, since `PlanWave` fails on a wave without files and a boss
  // without paths fails in `AddSpawners`.
  last->lastSpawnChicken = true;
  last->timeBeginWaves += 2 * Time::kFrameSeconds;

  for (const Ref<SpawnChicken> spawner : spawners) {
    spawner->needHelperOffset = static_cast<bool>(support);
    spawner->helperWave = support;
    spawner->OnLoaded();
  }
}

void WaveLayout::AddSpawners(const PlannedFile& file, std::vector<Ref<SpawnChicken>>& spawners) {
  const Value& squad = file.squad;
  const auto number = [&](const char* key, float otherwise) {
    return squad.Has(key) ? squad[key].AsFloat() : otherwise;
  };
  const Ref<SceneObject> prefab = EnemyTemplate(squad.At("enemy"));
  const Ref<MoveEnemy> enemy = prefab->GetComponent<MoveEnemy>();
  if (!enemy) squad["enemy"].Fail("this template is no enemy");
  // A boss keeps all its paths in one spawner, so they must fit there; other files are split
  // below.
  if (file.boss && (file.paths.empty() || file.paths.size() > SpawnChicken::kPaths))
    squad["programme"].Fail("expected one to seven paths");
  // Two frames is the least that works, as the wait ends in one frame and the spawn follows in the
  // next.
  const int frames_apart = std::max(RoundToInt(file.interval / Time::kFrameSeconds), 2);

  // Each enemy has a path of its own, and a spawner only seven.
  for (size_t first = 0; first < file.paths.size(); first += SpawnChicken::kPaths) {
    SpawnChicken& spawner = *SceneObject::Create("Spawner", object())->AddComponent<SpawnChicken>();
    spawners.emplace_back(spawner);
    // Later spawners carry on where the one before stops: at 18 frames apart, the second (`first`
    // = 7) starts 126 frames after the file does.
    spawner.timeBeginWaves = file.start + first * frames_apart * Time::kFrameSeconds;
    spawner.timeSpawn = WaitFor(frames_apart);
    spawner.speedChicken = number("speed", kSquadSpeed) * speed;
    spawner.teleportChicken = number("warp", kWarpSpeed);
    // The template's health is scaled by the squad and by the level, and stays at 1 or more: 10 *
    // 1.5 * 1.25 = 18.75 gives 19.
    spawner.HeathChicken = std::max(RoundToInt(enemy->Heath * number("health", 1) * health), 1);
    spawner.curveResolution = enemy->kamikaze || enemy->kamikazePlayer ? 1 : kCurveResolution;
    spawner.loop = IsTrue(squad["loop"]);
    spawner.huntAlone = enemy->huntAlone;
    spawner.huntWaitTime = enemy->huntWaitTime;
    spawner.isBoss = spawner.CopyWaypointsToBoss = file.boss;
    // Comes after the computed fields so that the design can override them, and before the paths
    // because `FitTo` reads `huntAlone` back from the spawner.
    Configure(spawner, squad["spawner"]);

    for (size_t n = first; n < std::min(first + SpawnChicken::kPaths, file.paths.size()); ++n) {
      spawner.waypoints.push_back(WaypointsOf(FitTo(*enemy, spawner.huntAlone, file.paths[n])));
      // A boss is one enemy with several paths: each path adds waypoints, but only the first adds
      // an enemy.
      if (file.boss && n > 0) continue;
      spawner.waves.enemyPrefab.push_back(prefab);
      // Path numbers start at 1, so the size just after the push is the number of this enemy's
      // path.
      spawner.waves.numberWave.push_back(static_cast<int>(spawner.waypoints.size()));
    }
  }
}

std::vector<Ref<SceneObject>> WaveLayout::WaypointsOf(const PlannedPath& path) {
  std::vector<Ref<SceneObject>> waypoints;
  for (const PlannedPoint& point : path) {
    // Equality includes `warp`, so two points in the same position share a waypoint only if both
    // warp or neither does.
    auto known = std::ranges::find_if(waypoints_, [&](const auto& entry) { return entry.first == point; });
    if (known == waypoints_.end()) {
      known = waypoints_.emplace(known, point, SceneObject::Create("Waypoint", object()));
      known->second->SetLocalPosition(point.position);
      if (point.warp) known->second->SetTag("wTeleport");
    }
    waypoints.push_back(known->second);
  }
  return waypoints;
}

void WaveLayout::AddHazard(const std::string& name, const Value& timing) {
  const Ref<ExtraNehezitesManager> scheduler =
      AddCopy(Value::Scalar("hazards/" + name, timing.source()))->GetComponent<ExtraNehezitesManager>();
  if (!scheduler) timing.Fail(fmt::format("'{}' is no hazard", name));
  // A plain true keeps the timing of the hazard's template; a map replaces just the values it
  // names.
  if (!timing.is_map()) return;
  ExpectKeys(timing, {"at", "rest", "count"});
  if (timing.Has("at")) scheduler->FirtsStartDelay = timing["at"].AsFloat();
  if (timing.Has("rest")) scheduler->cooldownTime = timing["rest"].AsFloat();
  if (timing.Has("count")) scheduler->maxItem = timing["count"].AsInt();
}

Ref<SceneObject> WaveLayout::AddCopy(const Value& template_id) {
  return Instantiate(Ref<SceneObject>(Reader().Object(template_id)), {.parent = object()});
}

void WaveLayout::Configure(Component& component, const Value& fields) {
  if (!fields.is_null()) component.type().ReadFields(fields, &component, Reader(component.object(), {}));
}

}  // namespace voidlark
