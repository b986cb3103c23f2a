// Flies every ship on a firing range. Run it with `--gtest_filter='Fleet*'` to read the table of docs/ship.md.
#include "platform/core/random.h"
#include "platform/physics/collider.h"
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
};

/// Damage a second.
struct Firepower {
  float enemy = 0, crowd = 0, boss = 0;
};

class FleetTest : public ShipTest, public testing::WithParamInterface<int> {
 protected:
  static std::string Name() { return Content::Get().Source("tables/ships").AsList()[GetParam()]["name"].AsText(); }

  Firepower Measure(const Loadout& loadout) {
    Random::Seed(1);
    Prefs::SetInt(ship_keys::Power(Name()), loadout.shipPower);
    Prefs::SetInt(ship_keys::FireLevel(Name()), 8);
    Prefs::SetInt(ship_keys::SelectedSkin(Name()), loadout.skin);
    Prefs::SetInt(ship_keys::Stage(Name()), loadout.stage);
    OpenRange(fmt::format("- {{from: ship/player, Player: {{actualShip: {}}}}}\n", GetParam()));
    Frames(3);
    Player::instance->SetShipPower(loadout.power);
    Player::CurrentShip->ActivateStage(loadout.stage, 100);
    if (loadout.sustained) Skin::ActiveSkin->OnSustain();

    std::vector<Vec2> formation;
    for (int i = 0; i < 15; ++i) formation.emplace_back(i % 5 - 2, 1 + i / 5);
    return {.enemy = Against({{0, 1.5f}}, "enemy", 0.35f),
            .crowd = Against(formation, "enemy", 0.35f),
            .boss = Against({{0, 2.5f}}, "boss", 1.2f)};
  }

  float Against(const std::vector<Vec2>& places, std::string_view tag, float radius) {
    constexpr float kSeconds = 4;
    std::vector<Ref<MoveEnemy>> targets;
    for (const Vec2& place : places) {
      MoveEnemy& target = *targets.emplace_back(AddTarget(place, tag));
      target.GetComponent<CircleCollider>()->radius = radius;
    }
    Play(1.2f);
    for (const Ref<MoveEnemy>& target : targets) target->Heath = kTargetHealth;
    Play(kSeconds);
    float damage = 0;
    for (const Ref<MoveEnemy>& target : targets) {
      damage += DamageTo(*target);
      Destroy(target->object());
    }
    return damage / kSeconds;
  }

  /// Each loadout must outdo the one before it. Against one small enemy it need only outdo the first, since a fan that
  /// has just widened passes on both sides of it.
  void ExpectRising(std::string_view what, const std::vector<Loadout>& steps) {
    Firepower first, before;
    std::string row;
    for (const Loadout& step : steps) {
      const Firepower now = Measure(step);
      row += fmt::format(" {:.0f} / {:.0f} / {:.0f} |", now.enemy, now.crowd, now.boss);
      SCOPED_TRACE(row);
      EXPECT_GT(now.enemy, first.enemy);
      EXPECT_GT(now.crowd, before.crowd);
      EXPECT_GT(now.boss, before.boss);
      if (&step == &steps.front()) first = now;
      before = now;
    }
    fmt::print("{} | {} |{}\n", what, Name(), row);
  }
};

TEST_P(FleetTest, DamageRisesWithPowerSkinAndStage) {
  ExpectRising("power", {{.power = 1}, {.power = 4}, {.power = 8}, {.power = 16}});
  ExpectRising("skin", {{.power = 4}, {.power = 4, .skin = 1}, {.power = 4, .skin = 2}});
  ExpectRising(
      "stage",
      {{.shipPower = 20}, {.shipPower = 20, .stage = 0}, {.shipPower = 20, .stage = 1}, {.shipPower = 20, .stage = 2}});

  const float plain = Measure({.power = 8}).crowd;
  const size_t guns = Skin::ActiveSkin->CurrentWeapons().size();
  if (!Player::CurrentShip->sustain) return;
  EXPECT_GT(Measure({.power = 8, .sustained = true}).crowd, 0.95f * plain);
  EXPECT_GT(Skin::ActiveSkin->CurrentWeapons().size(), guns);
}

INSTANTIATE_TEST_SUITE_P(Fleet, FleetTest, testing::Range(0, Player::defaultShipCount));

}  // namespace

}  // namespace voidlark
