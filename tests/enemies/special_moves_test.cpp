/*
 * Exercises the moves an enemy makes on its own once it stands in formation: chase, circle, launch
 * and jump. Each test settles one enemy, waits until IsFreeForMoveRoutine turns false, and follows
 * the move until it is free again. Blinking is read from the sprite, position in local space, so
 * coming home means returning to the same place relative to the parent.
 */
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "support/arena_test.h"

namespace voidlark {
namespace {

class SpecialMovesTest : public ArenaTest {
 protected:
  static constexpr Vec2 kShip{1.5f, -3};

  void SetUp() override {
    ArenaTest::SetUp();
    MoveShip(kShip);
    // Some of these moves pass right through the ship, and a hit would disturb the flight being
    // measured.
    ship().SetTouchable(false);
  }

  /// Leaves a wave's one enemy standing in its place.
  Ref<MoveEnemy> Settle(const std::string& tactic) {
    const Ref<MoveEnemy> enemy = SendOne("scarab", tactic);
    EXPECT_TRUE(PlayUntil([&] { return !enemy->beginMove; }, 5));
    return enemy;
  }

  static bool Shown(MoveEnemy& enemy) { return enemy.object().child(0)->GetComponent<Sprite>()->enabled(); }
};

TEST_F(SpecialMovesTest, EachMoveBlinksFliesItsCourseAndComesHome) {
  struct Case {
    const char* tactic;
    bool through_ship, leaves_view;
  };
  for (const Case& move : {Case{"chase", true, false}, Case{"circle", true, false}, Case{"launch", true, true},
                           Case{"[launch, lingering]", true, true}, Case{"jump", false, true}}) {
    SCOPED_TRACE(move.tactic);
    const Ref<MoveEnemy> enemy = Settle(move.tactic);
    ASSERT_TRUE(PlayUntil([&] { return !enemy->IsFreeForMoveRoutine(); }, 5));
    const Vec3 home = enemy->LocalPosition();
    EXPECT_TRUE(PlayUntil([&] { return !Shown(*enemy); }, 0.2f));
    EXPECT_EQ(enemy->LocalPosition(), home);
    // With the wave switched off, the move already under way must still finish by itself.
    Find("Wave(Clone)")->SetActive(false);

    float nearest = 100, lowest = 100;
    // The condition also samples the flight at each check, keeping the closest approach to the
    // ship and the lowest point reached.
    ASSERT_TRUE(PlayUntil(
        [&] {
          nearest = std::min(nearest, glm::distance(Vec2(enemy->Position()), kShip));
          lowest = std::min(lowest, enemy->Position().y);
          return enemy->IsFreeForMoveRoutine();
        },
        12));
    EXPECT_EQ(nearest < 0.1f, move.through_ship) << nearest;
    EXPECT_EQ(lowest < -5.4f, move.leaves_view) << lowest;
    EXPECT_EQ(enemy->LocalPosition(), home);
    EXPECT_TRUE(Shown(*enemy));
    DestroyImmediate(enemy->object());
  }
}

TEST_F(SpecialMovesTest, AVengefulEnemyAttacksOnlyWhenHitAndNotBeforeItsWaveIsReady) {
  const Ref<MoveEnemy> enemy = Settle("[chase, vengeful, {chaseSystemController: {initialDelay: 6}}]");
  // This hit falls within the initial delay and must be dropped, not remembered: nothing starts in
  // the 8 seconds after it. The next hit starts the move within the Damage call itself.
  enemy->Damage(1, false);
  EXPECT_FALSE(PlayUntil([&] { return !enemy->IsFreeForMoveRoutine(); }, 8));
  enemy->Damage(1, false);
  EXPECT_FALSE(enemy->IsFreeForMoveRoutine());
}

TEST_F(SpecialMovesTest, AnEnemyHiddenInMidBlinkComesBackVisibleAndFree) {
  const Ref<MoveEnemy> enemy = Settle("jump");
  ASSERT_TRUE(PlayUntil([&] { return !Shown(*enemy); }, 5));
  // Disabling cuts the blink off while the sprite is hidden, so enabling has to restore both the
  // sprite and the free state.
  enemy->object().SetActive(false);
  enemy->object().SetActive(true);
  EXPECT_TRUE(Shown(*enemy));
  EXPECT_TRUE(enemy->IsFreeForMoveRoutine());
}

TEST_F(SpecialMovesTest, ALaunchFromTheShipsOwnSpotStillEnds) {
  const Ref<MoveEnemy> enemy = Settle("null");
  // With both on one spot there is no direction to launch in, yet the move must not hang.
  MoveShip(enemy->Position());
  enemy->TryStartLaunch(5, 0, 0, {});
  EXPECT_FALSE(enemy->IsFreeForMoveRoutine());
  EXPECT_TRUE(PlayUntil([&] { return enemy->IsFreeForMoveRoutine(); }, 5));
}

}  // namespace
}  // namespace voidlark
