// Flies every ship and every drone on a firing range. Run it with `--gtest_filter='Fleet*'` to read the tables of
// docs/ship.md and docs/companions.md.
#include <numeric>

#include "enemies/bosses/health_bar.h"
#include "platform/core/random.h"
#include "platform/scene/pool.h"
#include "platform/ui/slider.h"
#include "ship/drones/drone.h"
#include "ship/projectiles/bullet_behavior.h"
#include "ship/ship_change.h"
#include "ship/ship_keys.h"
#include "ship/ship_test.h"
#include "ship/skin.h"

namespace voidlark {

namespace {

struct Loadout {
  int power = 16;
  /// The garage's.
  int shipPower = 1;
  int skin = 0;
  int stage = -1;
  bool sustained = false;
  /// Above 0, the ship's guns are silent and the row's drone flies at this level.
  int droneLevel = 0;
};

/// A ship or a drone, and the steps in which it must grow stronger.
struct Row {
  std::string name;
  int ship = 0, drone = -1;
  std::vector<Loadout> steps;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

/// Damage a second.
struct Firepower {
  float enemy = 0, crowd = 0, boss = 0;
};

std::string NameIn(std::string_view table, int index) {
  return Content::Get().Source(table).AsList()[index]["name"].AsText();
}

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (int ship = 0; ship < Player::defaultShipCount; ++ship) {
    const std::string name = fmt::format("Ship{}", ship);
    Row& power = rows.emplace_back(Row{.name = name + "_power", .ship = ship});
    for (const int level : {1, 4, 8, 12, 16}) power.steps.push_back({.power = level});
    rows.push_back({.name = name + "_skin",
                    .ship = ship,
                    .steps = {{.power = 4}, {.power = 4, .skin = 1}, {.power = 4, .skin = 2}}});
    rows.push_back({.name = name + "_stage",
                    .ship = ship,
                    .steps = {{.shipPower = 20},
                              {.shipPower = 20, .stage = 0},
                              {.shipPower = 20, .stage = 1},
                              {.shipPower = 20, .stage = 2}}});
  }
  for (int drone = 0; drone < ship_change::kCompanionKinds; ++drone) {
    Row& row = rows.emplace_back(Row{.name = fmt::format("Drone{}", drone), .drone = drone});
    for (const int level : {1, 4, 8, 12}) row.steps.push_back({.droneLevel = level});
  }
  return rows;
}

/// Each target stands still about five units ahead of the ship: a nipper, fifteen of them, or the first boss, whose bar
/// must show what it has taken.
class FiringRange : public ShipTest {
 protected:
  static constexpr float kWarmUp = 1.2f, kSeconds = 4;
  /// Within a drone's shortest life, so that the longer one of a higher level does not count.
  static constexpr float kDroneSeconds = 5.9f;

  FiringRange() {
    AddTemplate("nipper", "{from: enemies/nipper, MoveEnemy: {Heath: 100000}}");
    AddTemplate("boss", "{from: bosses/boss, MoveEnemy: {Heath: 100000}}");
  }

  Firepower Measure(const Row& row, const Loadout& loadout) {
    const std::string name = NameIn("tables/ships", row.ship);
    Prefs::SetInt(ship_keys::Power(name), loadout.shipPower);
    Prefs::SetInt(ship_keys::FireLevel(name), 8);
    Prefs::SetInt(ship_keys::SelectedSkin(name), loadout.skin);
    Prefs::SetInt(ship_keys::Stage(name), loadout.stage);

    // A drone flies at the left; the targets stand over it.
    const float x = row.drone >= 0 ? -1 : 0;
    std::vector<Vec2> formation;
    for (int i = 0; i < 15; ++i) formation.emplace_back(x + i % 5 - 2, 1 + i / 5);
    return {.enemy = Against(row, loadout, {{x, 1.5f}}, "nipper"),
            .crowd = Against(row, loadout, formation, "nipper"),
            .boss = Against(row, loadout, {{x, 2.5f}}, "boss")};
  }

  float Against(const Row& row, const Loadout& loadout, const std::vector<Vec2>& places, const std::string& kind) {
    Random::Seed(1);
    OpenRange(fmt::format("- {{from: ship/player, Player: {{actualShip: {}}}}}\n", row.ship));
    Frames(3);
    Player& ship = *Player::instance;
    std::vector<Ref<MoveEnemy>> targets;
    for (const Vec2& place : places) {
      targets.push_back(Instantiate(LoadTemplate(kind), {.position = Vec3(place, 0)})->GetComponent<MoveEnemy>());
      targets.back()->isBoss = kind == "boss";
    }

    float seconds = kSeconds;
    if (loadout.droneLevel > 0) {
      ship.hideActualShip();
      for (const Ref<BulletBehavior>& shot : FindAllOfType<BulletBehavior>()) Pool::Return(shot->object());
      Prefs::SetInt(ship_keys::DroneLevel(ship.drones[row.drone]->GetComponent<shipData>()->shipName),
                    loadout.droneLevel);
      ship.ChangeStypeGun(ship_change::kFirstDrone + row.drone);
      seconds = kDroneSeconds;
    } else {
      ship.SetShipPower(loadout.power);
      Player::CurrentShip->ActivateStage(loadout.stage, 100);
      if (loadout.sustained) Skin::ActiveSkin->OnSustain();
      Play(kWarmUp);
    }
    const float before = Health(targets);
    Play(seconds);
    const float damage = before - Health(targets);

    if (kind == "boss") {
      // Its bar, which shows the slider a step later, must have taken every hit, those of beams and blasts too.
      const Ref<HealthBar> bar = HealthBar::instance;
      EXPECT_TRUE(bar && bar->HpSlider) << "the boss has no bar";
      if (bar && bar->HpSlider) {
        EXPECT_NEAR(bar->currentHealth, targets[0]->Heath, 0.01f);
        EXPECT_LT(bar->HpSlider->value(), before - 0.9f * damage);
      }
    }
    for (const Ref<MoveEnemy>& target : targets) Destroy(target->object());
    return damage / seconds;
  }

  static float Health(const std::vector<Ref<MoveEnemy>>& targets) {
    float health = 0;
    for (const Ref<MoveEnemy>& target : targets) health += target->Heath;
    return health;
  }
};

class FleetTest : public FiringRange, public testing::WithParamInterface<Row> {
 protected:
  Firepower Measure(const Loadout& loadout) { return FiringRange::Measure(GetParam(), loadout); }
};

/// Every step outdoes the one before it: against one enemy, a crowd and a boss alike.
TEST_P(FleetTest, DamageRisesWithEveryStep) {
  const Row& row = GetParam();
  Firepower before;
  std::string figures;
  for (const Loadout& step : row.steps) {
    const Firepower now = Measure(step);
    figures += fmt::format(" {:.0f} / {:.0f} / {:.0f} |", now.enemy, now.crowd, now.boss);
    SCOPED_TRACE(figures);
    EXPECT_GT(now.enemy, before.enemy);
    EXPECT_GT(now.crowd, before.crowd);
    EXPECT_GT(now.boss, before.boss);
    before = now;
  }
  fmt::print("{} | {} |{}\n", row.name,
             NameIn(row.drone >= 0 ? "tables/drones" : "tables/ships", std::max(row.drone, row.ship)), figures);
  if (row.drone >= 0 || !row.name.ends_with("_power")) return;

  // Its sustain, the one hit it survives in a level, brings it more guns.
  const float plain = Measure({.power = 8}).crowd;
  const size_t guns = Skin::ActiveSkin->CurrentWeapons().size();
  EXPECT_TRUE(Player::CurrentShip->sustain);
  EXPECT_GT(Measure({.power = 8, .sustained = true}).crowd, 0.95f * plain);
  EXPECT_GT(Skin::ActiveSkin->CurrentWeapons().size(), guns);
}

INSTANTIATE_TEST_SUITE_P(Fleet, FleetTest, testing::ValuesIn(Rows()), [](const auto& row) { return row.param.name; });

/// What a price buys: at every power level and stage, a dearer ship is no weaker than any cheaper one. A ship's
/// strength is the geometric mean of what it deals one enemy, a crowd and a boss, so that a specialist may outdo a
/// dearer ship at one of them as long as it pays for that at the others. A diamond is worth more coins than any coin
/// ship's price.
class FleetPrices : public FiringRange {};

TEST_F(FleetPrices, DearerShipsAreNoWeaker) {
  const Value& table = Content::Get().Source("tables/ships");
  std::vector<int> by_price(table.AsList().size());
  std::iota(by_price.begin(), by_price.end(), 0);
  std::ranges::stable_sort(by_price, {}, [&](int ship) {
    const Value& row = table.AsList()[ship];
    return row.Has("diamonds") ? std::pair(1, row["diamonds"].AsInt())
                               : std::pair(0, row.Has("coins") ? row["coins"].AsInt() : 0);
  });

  const std::pair<std::string_view, Loadout> steps[] = {
      {"power 1", {.power = 1}},
      {"power 8", {.power = 8}},
      {"power 16", {.power = 16}},
      {"stage 1", {.shipPower = 20, .stage = 0}},
      {"stage 2", {.shipPower = 20, .stage = 1}},
      {"stage 3", {.shipPower = 20, .stage = 2}},
  };
  for (const auto& [step, loadout] : steps) {
    float strongest = 0;
    std::string strongest_name, figures;
    for (const int ship : by_price) {
      const Firepower fire = Measure({.ship = ship}, loadout);
      const float strength = std::cbrt(fire.enemy * fire.crowd * fire.boss);
      const std::string name = NameIn("tables/ships", ship);
      figures += fmt::format(" {} {:.0f} |", name, strength);
      EXPECT_GE(strength, strongest) << name << " is weaker than the cheaper " << strongest_name << " at " << step;
      if (strength >= strongest) {
        strongest = strength;
        strongest_name = name;
      }
    }
    fmt::print("{} |{}\n", step, figures);
  }
}

}  // namespace

}  // namespace voidlark
