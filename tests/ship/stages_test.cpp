/*
 * Checks the stages of a ship, timed phases in which it carries extra guns, turrets or orbiters,
 * and the panel that counts them down. Board stores the owned stage, sets the lengths of both
 * phases and changes ship; the tests then let time run, collect pickups or call ActivateStage, and
 * compare the guns, the attached objects and the panel's text. Stages count from 0 and -1 means
 * none is owned, while object names count from 1, so stage 1 shows Wings2.
 */
#include "enemies/shots/bullet_enemy.h"
#include "platform/storage/prefs.h"
#include "platform/ui/text.h"
#include "play/pickups/move_item.h"
#include "ship/game_skills.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"
#include "ship/skin.h"
#include "ship/stages/player_stage_indicator.h"
#include "ship/stages/stage_bomb.h"
#include "ship/weapons/weapon.h"
#include "support/arena_test.h"

namespace voidlark {

namespace {

class StageTest : public ArenaTest {
 protected:
  /// Changes to a ship that owns the stage, with phases that long.
  shipData& Board(int index, int stage, float active_seconds = 2, float waiting_seconds = 3) {
    const Ref<shipData> record = ship().StypeGun[index]->GetComponent<shipData>();
    // The order matters: Enable reads the stored stage, and the change of ship starts the phases,
    // so the stage and both lengths must be in place by then.
    Prefs::SetInt(ship_keys::Stage(record->shipName), stage);
    record->Enable();
    gameSkills::Instance->actualStageActiveTime = active_seconds;
    gameSkills::Instance->actualStageActivationTime = waiting_seconds;
    ship().ChangeStypeGun_Editor(index);
    Play(0.3f);
    return *record;
  }

  // Asks the skin's list rather than the scene, so a change counts even before a frame has passed.
  static size_t Guns() { return Skin::ActiveSkin->CurrentWeapons().size(); }
  static std::string Reading() { return The<Text>("StagePanel")->text; }

  static constexpr int kSwift = 1, kEagle = 3, kFalcon = 7;
};

TEST_F(StageTest, RunsAndRechargesInTurn) {
  Board(kSwift, 1);
  EXPECT_EQ(Guns(), 2);
  EXPECT_TRUE(Find("Wings2"));
  Play(0.9f);
  // About one of the stage's two seconds is left. The small spread allows for the frame in which
  // it began.
  EXPECT_THAT(Reading(), testing::AnyOf("49%", "50%", "51%", "52%"));
  Play(1.5f);
  EXPECT_EQ(Guns(), 1);
  EXPECT_FALSE(Find("Wings2"));
  // Some half a second of the three-second wait has passed; the 2.5 left are shown without their
  // fraction.
  EXPECT_EQ(Reading(), "2");
  Play(2.7f);
  EXPECT_EQ(Guns(), 2);

  // Both readings count in real time, and stop at 0 under slow motion.
  Time::SetScale(0.1f);
  Play(3);
  EXPECT_EQ(Reading(), "0%");

  Time::SetScale(1);
  level().playerWin = true;
  Play(2.5f);
  // Once the level is won, the end of the stage must not hand back the plain gun, as it did above.
  EXPECT_EQ(Guns(), 0);

  Time::SetScale(0.1f);
  Play(4);
  EXPECT_EQ(Reading(), "0");
}

TEST_F(StageTest, APickupCutsTheWaitShort) {
  shipData& swift = Board(kSwift, 0, 1, 30);
  Play(1.5f);
  ASSERT_FALSE(swift.IsStageActive());
  // Dropped right on the ship, so it is collected at once. Nearly all of the 30-second wait is
  // still ahead, so only the pickup can bring the second gun.
  MoveItem::Release(LoadTemplate("pickups/stage"), ship().object().position(), {0, -10, 0});
  Play(0.5f);
  EXPECT_EQ(Guns(), 2);
  EXPECT_THAT(Reading(), testing::EndsWith("%"));
}

TEST_F(StageTest, APickupInAStageStartsItAfreshAndItEndsOnce) {
  Board(kSwift, 0, 2, 3);
  Play(1);
  MoveItem::Release(LoadTemplate("pickups/stage"), ship().object().position(), {0, -10, 0});
  // Passes the old end, about two seconds after the start, but not the new one, two seconds after
  // the pickup.
  Play(1.3f);
  EXPECT_EQ(Guns(), 2) << "the stage ended at its old time";
  Play(1.2f);
  EXPECT_EQ(Guns(), 1);
  const std::string waiting = Reading();
  Play(1);
  // If the old end were still to fire as well, the countdown would start over and the reading
  // would not fall.
  EXPECT_LT(std::stoi(Reading()), std::stoi(waiting)) << "the wait began again";
}

TEST_F(StageTest, AStageThatDoesNotExistNeverRuns) {
  shipData& swift = Board(kSwift, 7);
  EXPECT_FALSE(Find("StagePanel"));
  swift.ActivateStage();
  EXPECT_FALSE(swift.IsStageActive());
}

TEST_F(StageTest, PhasesOfNoLengthAreHarmless) {
  Board(kSwift, 0, 0, 0);
  // A share of a zero length would divide by zero. Either phase may be on when the panel is read,
  // so both forms of zero pass.
  EXPECT_THAT(Reading(), testing::AnyOf("0%", "0"));
}

TEST_F(StageTest, KeepsItsWeaponsAfterAChangeAndComesBackAfterRunningOut) {
  shipData& swift = Board(kSwift, -1);
  swift.ActivateStage(0, 5);
  // Replaces the running stage: its guns must go, not add to the new ones, and its five seconds
  // must not keep the new stage alive.
  swift.ActivateStage(2, 0.5f);
  Play(0.2f);
  EXPECT_EQ(Guns(), 2);
  EXPECT_TRUE(Find("Wings3"));
  Play(0.5f);
  EXPECT_EQ(Guns(), 1);
  swift.ActivateStage(2, 0.5f);
  // No time passes before this check, so the guns must be on the list as soon as the call returns.
  EXPECT_EQ(Guns(), 2);
}

TEST_F(StageTest, TurretsStillFindTargetsAfterTheShipHasBlinked) {
  Board(kEagle, 0, 20);
  // Without its guns the ship cannot shoot the scarab before a turret finds it.
  Skin::ActiveSkin->RemoveWeapons();
  ship().HidePlayer();
  Play(0.3f);
  SendOne("scarab");
  EXPECT_TRUE(PlayUntil([] { return !FindAllOfType<StageBomb>().empty(); }, 3));
}

// The continue offer gives the ship its plain guns back while it is away; the stage it flew must mount its own again.
TEST_F(StageTest, AStageMountsItsGunsAgainWhenTheShipComesBack) {
  Board(kSwift, 1, 20);
  Skin::ActiveSkin->OnSustain();
  ship().HidePlayer();
  ship().OnSaveLife();
  Play(0.6f);
  EXPECT_TRUE(Find("Wings2"));
  EXPECT_EQ(Guns(), 2);
}

TEST_F(StageTest, OrbitersComeWithTheStageAndNotAfterIt) {
  shipData& falcon = Board(kFalcon, 0, 20);
  falcon.DeactivateStage();
  Play(0.6f);
  EXPECT_FALSE(Find("Orbiter"));
  falcon.ActivateStage();
  Play(0.6f);
  EXPECT_TRUE(Find("Orbiter"));
}

// As in the trial, or after a stage pickup in survival.
TEST_F(StageTest, TurretsAndOrbitersComeWithAStageThatIsNotOwned) {
  // The stage and its length are passed in, since a ship that owns none has no stage of its own to
  // start.
  Board(kEagle, -1).ActivateStage(1, 20);
  Play(0.3f);
  Skin::ActiveSkin->RemoveWeapons();
  ship().HidePlayer();
  SendOne("scarab");
  EXPECT_TRUE(PlayUntil([] { return !FindAllOfType<StageBomb>().empty(); }, 3)) << "the turrets stayed idle";

  Board(kFalcon, -1).ActivateStage(2, 20);
  Play(0.6f);
  EXPECT_TRUE(Find("Orbiter"));
  const PlayerStageIndicator& ring = *Skin::ActiveSkin->GetComponent<PlayerStageIndicator>();
  EXPECT_TRUE(ring.cicleIndicator->enabled());
  EXPECT_EQ(ring.cicleIndicator->color, ring.stageColor[2]);
}

TEST_F(StageTest, FlakAndInterceptorsShootDownEnemyFire) {
  for (const std::string gun : {"flak", "interceptors"}) {
    // Leaves the gun under test as the only one that can stop the shot.
    Skin::ActiveSkin->RemoveWeapons();
    Skin::ActiveSkin->AddWeapon(LoadTemplate("ship/guns/" + gun)->GetComponent<Weapon>(), {.fixed = 16}, {});
    const Ref<BulletEnemy> shot = BulletEnemy::Fire(LoadTemplate("enemies/shots/orb"), {0, -2, 0}, {0, -9, 0}, 0.1f);
    house().enemybulletList.push_back(shot->object());
    // A shot that was destroyed and one that was merely switched off both count as shot down.
    EXPECT_TRUE(PlayUntil([&] { return !shot || !shot->object().active_self(); }, 3)) << gun;
  }
}

TEST_F(StageTest, TheGarageShowsThatAShipHasAStage) {
  Prefs::SetInt(ship_keys::Stage("Lark"), 2);
  // Set before the skin is created, so that it starts up as a garage display and not as a ship in
  // flight.
  SetGameState(GameState::Garage, GameState::Garage);
  const Ref<SceneObject> skin = Instantiate(LoadTemplate("ship/skin"));
  Play(1);
  EXPECT_TRUE(skin->FindChild("Pods")->active_self());
  EXPECT_EQ(skin->FindChild("Glow")->local_scale(), Vec2(1));
}

TEST_F(StageTest, TheTrialButtonWalksThroughTheStages) {
  shipData& swift = Board(kSwift, -1, 20);
  const Ref<SceneObject> label = SceneObject::Create("stageUpdate");
  const Ref<Text> text = label->AddComponent<Text>();
  // The last stage comes twice: one more press must stay there. The label names the upgrade to
  // come, so stage 0 reads "Stage 2 upgrade", and it hides once stage 2 is reached.
  for (const int stage : {0, 1, 2, 2}) {
    ship().TryShip_stageUpgrade(label);
    Play(0.3f);
    EXPECT_EQ(swift.CurrentActiveStage, stage);
    EXPECT_EQ(text->text, fmt::format("Stage {} upgrade", stage + 2));
    EXPECT_EQ(label->active_self(), stage < 2);
  }
}

}  // namespace

}  // namespace voidlark
