/*
 * Fires each kind of bullet pattern from an emitter built out of content text and checks where the
 * bullets point, how they move and how they return to their pool. Emitter() clears the previous
 * bullets, frames are played, and Bullets() or Headings() read the outcome from the live scene.
 * Directions are whole degrees from straight up, counter-clockwise. The target on the right lies
 * at -90, which the aimed kinds are measured from.
 */
#include "platform/patterns/pattern_bullet_pool.h"
#include "platform/patterns/pattern_shot_controller.h"
#include "platform/patterns/shot_kinds.h"
#include "platform/scene/pool.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

/// An emitter in the middle of the screen that points up, and a target to its right.
class PatternsTest : public EngineTest {
 protected:
  void SetUp() override {
    // The child gives a test something inside the bullet that can be returned to the pool by
    // itself.
    AddTemplate("pellet", "{pooled: true, PatternBullet: {}, children: [{name: Payload}]}");
    LoadScene("[{name: Target, tag: Player, at: [4, 0]}]");
  }

  Ref<SceneObject> Emitter(std::string_view kind, std::string_view fields, std::string_view scale = "1") {
    // Takes back the bullets of the emitter before, so that later counts see only the new one's.
    PatternBulletPool::ReleaseAll();
    const std::string source = fmt::format(
        "{{scale: {}, PatternShotController: {{}}, Pattern{}Shot: {{bulletPrefab: pellet, {}}}}}", scale, kind, fields);
    return Instantiate(Ref<SceneObject>(Reader().Object(Value::Parse(source, "test"))));
  }

  static std::vector<Ref<PatternBullet>> Bullets() { return FindAllOfType<PatternBullet>(); }

  /// Where the bullets point, in degrees counter-clockwise from `zero`.
  static std::vector<int> Headings(float zero = 0) {
    std::vector<int> headings;
    // The difference wraps around, so a bullet at 240 degrees is listed as -120.
    for (const auto bullet : Bullets()) headings.push_back(RoundToInt(DeltaAngle(zero, bullet->object().rotation())));
    return headings;
  }

  static Vec2 FirstBullet() { return Bullets().at(0)->object().position(); }
};

TEST_F(PatternsTest, EachKindLaysOutItsBulletsAndItsLockOnTwinTurnsThemToTheTarget) {
  // A fan is centred on its own number of bullets: 5 bullets in ways of 3 give -10, 0, 10 and then
  // -5, 5. Five in a circle stand 72 apart, and a hole of 150 removes those within 75 of the
  // middle, leaving 144 and -144. Spirals add the shift for each later volley, so -4 and 4 become
  // 26 and 34.
  const struct {
    std::string kind;
    bool twin;
    const char* fields;
    std::vector<int> headings;
  } cases[] = {
      {"Linear", false, "bulletNum: 3, angle: 10", {10, 10, 10}},
      {"Circle", false, "bulletNum: 3", {0, 120, -120}},
      {"HoleCircle", true, "bulletNum: 5, holeSize: 150", {144, -144}},
      {"Nway", true, "bulletNum: 5, wayNum: 3, betweenAngle: 10", {-10, 0, 10, -5, 5}},
      {"SinWaveBulletNway", true, "bulletNum: 2, betweenAngle: 10", {-5, 5}},
      {"WavingNway", true, "bulletNum: 4, wayNum: 1, swingAngle: 20, swingFans: 4", {0, 20, 0, -20}},
      {"SpreadNway", true, "bulletNum: 4, wayNum: 2, betweenAngle: 10", {-5, 5, -5, 5}},
      {"OverTakeNway", true, "bulletNum: 3, wayNum: 1, shiftAngle: 7", {0, 7, 14}},
      {"Paint", true, R"(paintDataText: "o.o\n.o.", betweenAngle: 6)", {6, -6, 0}},
      {"Spiral", false, "bulletNum: 3, shiftAngle: 10", {0, 10, 20}},
      {"SpiralMulti", false, "bulletNum: 4, spiralWayNum: 3, shiftAngle: 10", {0, 120, -120, 10}},
      {"SpiralNway", false, "bulletNum: 4, wayNum: 2, shiftAngle: 30", {-4, 4, 26, 34}},
      {"SpiralMultiNway", false, "bulletNum: 4, wayNum: 2, spiralWayNum: 3", {-4, 4, 116, 124}},
  };
  for (const auto& [kind, twin, fields, headings] : cases) {
    Emitter(kind, fields);
    // Long enough for the volleys that follow the first after a delay.
    Play(0.6f);
    EXPECT_THAT(Headings(), UnorderedElementsAreArray(headings)) << kind;
    if (!twin) continue;
    Emitter(kind + "LockOn", fields);
    Play(0.6f);
    // The aimed twin must give the same layout, turned as a whole towards the target.
    EXPECT_THAT(Headings(-90), UnorderedElementsAreArray(headings)) << kind;
  }
}

TEST_F(PatternsTest, RandomKindsScatterWithinTheirAngle) {
  for (const auto& [kind, middle] : {std::pair("Random", 0), {"RandomLockOn", -90}, {"RandomSpiral", 0}}) {
    const bool spiral = std::string_view(kind).ends_with("Spiral");
    // A shift of 0 keeps the spiral from turning, so that only its scatter is left to measure.
    Emitter(kind, fmt::format("bulletNum: 20, betweenDelay: 0.01, randomAngle: 40{}", spiral ? ", shiftAngle: 0" : ""));
    Play(0.6f);
    const std::vector<int> headings = Headings(middle);
    // The angle is the full width, so 40 allows 20 to either side.
    ASSERT_THAT(headings, AllOf(SizeIs(20), Each(AllOf(Ge(-20), Le(20))))) << kind;
    // Rules out bullets that all fly nearly the same way.
    EXPECT_GT(std::ranges::max(headings) - std::ranges::min(headings), 10) << kind;
  }
}

TEST_F(PatternsTest, BulletsSpeedUpTurnHomeAndMirror) {
  Emitter("Linear", "bulletNum: 1, bulletSpeed: 1, accelerationSpeed: 2");
  Play(1);
  // After one second: 1 * 1 + 2 * 1 * 1 / 2 = 2.
  EXPECT_NEAR(FirstBullet().y, 2, 0.15f);

  for (const int side : {1, -1}) {
    Emitter("Linear", "bulletNum: 1, angle: 10, accelerationTurn: 40, turnTime: 0.5", fmt::format("[{}, 1]", side));
    Play(1);
    // Turning lasts half a second: 10 + 40 * 0.5 = 30. A negative horizontal scale mirrors both
    // the angle and the turn.
    EXPECT_NEAR(Headings().at(0), 30 * side, 1);
  }

  Emitter("Homing", "bulletNum: 1, bulletSpeed: 1, homingAngleSpeed: 360");
  Play(1);
  // AngleOf measures from the right and headings from the top, hence the 90.
  EXPECT_NEAR(Headings().at(0), AngleOf(Vec2(4, 0) - FirstBullet()) - 90, 1);
}

TEST_F(PatternsTest, AnEmitterWaitsForItsCreatorToConfigureIt) {
  // Changes the number after the emitter exists but before its first frame; seven bullets later
  // show that it was read only then.
  Emitter("Circle", "bulletNum: 3")->GetComponent<PatternShot>()->bulletNum = 7;
  EXPECT_THAT(Bullets(), SizeIs(0));
  Frames(2);
  EXPECT_THAT(Bullets(), SizeIs(7));
}

TEST_F(PatternsTest, ThePoolSurvivesOutsiders) {
  const Ref<PatternShot> shot = Emitter("Circle", "bulletNum: 4")->GetComponent<PatternShot>();
  Frames(3);
  const auto first = Bullets();
  // Each bullet is disturbed in its own way: the first is destroyed, the second loses its child to
  // the pool, the third has child and bullet returned one after the other. The fourth is left
  // alone.
  Destroy(first[0]->object());
  Pool::Return(first[1]->object().child(0));
  Pool::Return(first[2]->object().child(0));
  Pool::Return(first[2]->object());
  Frames(4);
  // Returning a child takes its bullet out of play too, so only the fourth remains.
  EXPECT_THAT(Bullets(), SizeIs(1));

  PatternBulletPool::ReleaseAll();
  shot->Shot();
  EXPECT_THAT(Bullets(), AllOf(SizeIs(4), testing::Contains(first[3])));
  // Reused bullets must have their child back, and just one of it.
  for (const auto bullet : Bullets()) EXPECT_EQ(bullet->object().child_count(), 1);
}

}  // namespace
}  // namespace voidlark
