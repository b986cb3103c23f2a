/*
 * Checks trigger contacts between colliders and the queries that search for them. Most tests make
 * objects on named layers, run one physics step and compare the list of enter and leave calls,
 * whose order matters. Touchers write to that shared list, and Step() hands it over and empties
 * it. Many tests remove or switch off objects from inside a contact or between steps, where the
 * bookkeeping is hardest.
 */
#include <gmock/gmock.h>

#include "platform/physics/queries.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all tests, so the fixture clears it when it is built.
std::vector<std::string> calls;

/// Notes "a+b" when b enters a, and "a-b" when it leaves.
struct Toucher : Component {
  std::function<void(Collider&)> on_enter;
  int stays = 0;

  void OnTriggerEnter(Collider& other) override {
    calls.push_back(object().name() + "+" + other.object().name());
    // Runs after the call is noted, so a test can destroy either object here and the list still
    // shows the contact.
    if (on_enter) on_enter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { calls.push_back(object().name() + "-" + other.object().name()); }
};

class PhysicsTest : public EngineTest {
 protected:
  PhysicsTest() {
    calls.clear();
    engine.registry().Add<Toucher>();
  }

  template <class Outline = CircleCollider>
  static Ref<SceneObject> Make(std::string_view name, std::string_view layer, Vec2 position = {}) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->SetLayer(Layer::Named(layer));
    // Layer and position are set before the collider is added, so it never exists at the origin or
    // on another layer.
    object->SetPosition(position);
    object->AddComponent<Outline>();
    object->AddComponent<Toucher>();
    return object;
  }

  /// The calls up to the end of the next physics step's frame.
  std::vector<std::string> Step() {
    // One frame may be too short for a physics step, so frames run until the step counter moves.
    for (const int64_t step = Time::fixed_step(); Time::fixed_step() == step;) engine.Frame();
    return std::exchange(calls, {});
  }
};

TEST_F(PhysicsTest, BothSidesHearOfAnOverlapOnce) {
  const auto foe = Make("foe", "enemy"), shot = Make("shot", "playerBullet", {0.9f, 0});
  // Overlaps the foe but shares its layer, and enemies do not touch each other, so it must not
  // appear in any call.
  Make("friend", "enemy", {-0.5f, 0});
  EXPECT_THAT(Step(), ElementsAre("foe+shot", "shot+foe"));
  EXPECT_THAT(Step(), IsEmpty());
  // The step that reports the entry does not count as a stay; only the second one does.
  EXPECT_EQ(foe->GetComponent<Toucher>()->stays, 1);
  // Two radii of 0.5 reach 1.0: the circles touch at 0.9 and part at 1.1.
  shot->Translate({0.2f, 0});
  EXPECT_THAT(Step(), ElementsAre("foe-shot", "shot-foe"));
}

TEST_F(PhysicsTest, ALayerCanTouchItselfAndCanChangeInFlight) {
  Make("a", "Default");
  const auto b = Make("b", "Default");
  EXPECT_THAT(Step(), ElementsAre("a+b", "b+a"));
  // The two still overlap; only the pairing of their layers changes, and that alone must end the
  // contact.
  b->SetLayer(Layer::Named("vfx"));
  EXPECT_THAT(Step(), ElementsAre("a-b", "b-a"));
  b->SetLayer(Layer::Named("player"));
  EXPECT_THAT(Step(), ElementsAre("a+b", "b+a"));
}

TEST_F(PhysicsTest, AShotThatVanishesOnItsFirstHitHitsNothingElse) {
  const std::function<void(Ref<SceneObject>)> ways[] = {[](auto shot) { shot->SetActive(false); },
                                                        [](auto shot) { DestroyImmediate(shot); }};
  for (const auto& vanish : ways) {
    const auto shot = Make("shot", "playerBullet"), first = Make("first", "enemy"), second = Make("second", "enemy");
    shot->GetComponent<Toucher>()->on_enter = [&](Collider&) { vanish(shot); };
    // The contact under way is completed for both sides, and the survivor hears the end of it
    // within the same step. The vanished shot hears nothing more, and the second foe never hears
    // of it.
    EXPECT_THAT(Step(), ElementsAre("shot+first", "first+shot", "first-shot"));
    EXPECT_THAT(Step(), IsEmpty());
    // Clears the scene, so that the next way of vanishing starts from nothing.
    for (const auto& object : {shot, first, second}) DestroyImmediate(object);
  }
}

TEST_F(PhysicsTest, AnObjectRemovedByAContactGetsNoMore) {
  Make("foe", "enemy");
  const auto first = Make("first", "playerBullet");
  Make("second", "playerBullet");
  // The foe is destroyed by the first shot while it also overlaps the second, which must hear
  // nothing.
  first->GetComponent<Toucher>()->on_enter = [&](Collider& other) { DestroyImmediate(other.object()); };
  EXPECT_THAT(Step(), ElementsAre("foe+first", "first+foe", "first-foe"));
}

TEST_F(PhysicsTest, AVanishingColliderLeavesEverythingItTouched) {
  Make("older", "enemy");
  const auto shot = Make("shot", "playerBullet");
  Make("younger", "enemy");
  // On the shot's layer, so it never touches the shot. It keeps touching both enemies, which adds
  // no new calls.
  Make("other", "playerBullet");
  Step();
  DestroyImmediate(shot);
  EXPECT_THAT(Step(), ElementsAre("older-shot", "younger-shot"));
}

TEST_F(PhysicsTest, AColliderSwitchedOffAndOnStartsAfresh) {
  Make("foe", "enemy");
  const auto shot = Make("shot", "playerBullet");
  Step();
  shot->SetActive(false);
  shot->SetActive(true);
  // No step sees the shot switched off, yet the foe must hear the old contact end before the new
  // one begins. The shot itself gets no leave call.
  EXPECT_THAT(Step(), ElementsAre("foe-shot", "foe+shot", "shot+foe"));
}

TEST_F(PhysicsTest, OutlinesFollowTheirObjectsPose) {
  const auto circle = Make("circle", "enemy"), box = Make<BoxCollider>("box", "enemy");
  const auto capsule = Make<CapsuleCollider>("capsule", "enemy"), wedge = Make<PolygonCollider>("wedge", "enemy");
  wedge->GetComponent<PolygonCollider>()->outline.points = {{0, 0}, {1, 0}, {0, 1}};
  const struct {
    // Each pair of points lies just inside and just outside the outline at twice its size and a
    // quarter turn. The circle's radius is then 1, and (0.7, 0.7) is 0.99 away but (0.72, 0.72) is
    // 1.02. The wedge's own point (0.45, 0.45) becomes (-0.9, 0.9).
    Ref<SceneObject> object;
    Vec2 inside, outside;
  } cases[] = {{circle, {0.7f, 0.7f}, {0.72f, 0.72f}},
               {box, {0.99f, 0.99f}, {1.02f, 0}},
               {capsule, {0.99f, 0}, {0.9f, 0.4f}},
               {wedge, {-0.9f, 0.9f}, {-1.1f, 1.1f}}};
  for (const auto& [object, inside, outside] : cases) {
    object->SetPosition(Vec2(10, 0));
    object->SetLocalScale(2);
    object->SetRotation(90);
    // A radius of 0 tests a single point.
    EXPECT_THAT(OverlapCircle(Vec2(10, 0) + inside, 0), ElementsAre(object->GetComponent<Collider>()))
        << object->name();
    EXPECT_THAT(OverlapBox(Vec2(10, 0) + outside, {0.01f, 0.01f}, 0), IsEmpty()) << object->name();
    // The next shape is tested at the same place and has to be found alone.
    object->SetActive(false);
  }
}

TEST_F(PhysicsTest, CastsReportTheNearestFirst) {
  // Made before the nearer ones, so creation order would give the wrong answer.
  Make<BoxCollider>("far", "enemy", {0, 6});
  Make("near", "enemy", {0, 3});
  Make("beside", "enemy", {0.7f, 4});
  Make("behind", "enemy", {0, -2});
  Make("around", "player");

  // The direction is not of length 1 and must not stretch the result: the circle at 3 is met at 3
  // - 0.5 = 2.5.
  const auto ray = Raycast({0, 0}, {0, 5}, 20, LayerMask::Of({"enemy"}));
  ASSERT_TRUE(ray);
  EXPECT_NEAR(ray->point.y, 2.5f, 1e-3f);
  EXPECT_FALSE(Raycast({0, 0}, {0, 1}, 2.4f, LayerMask::Of({"enemy"})));

  std::vector<std::string> hits;
  for (const CastHit& hit : CircleCastAll({0, 0}, 0.25f, {0, 1}, 20)) {
    hits.push_back(fmt::format("{} {:.2f}", hit.collider->object().name(), hit.distance));
  }
  // The cast circle adds its own radius: 3 - 0.5 - 0.25 = 2.25. The one beside is grazed at 4 -
  // sqrt(0.75^2 - 0.7^2) = 3.73. One that already overlaps at the start counts as distance 0.
  EXPECT_THAT(hits, ElementsAre("around 0.00", "near 2.25", "beside 3.73", "far 5.25"));
}

TEST(PolygonTest, AHollowOutlineIsAMistakeInTheContent) {
  // The corner at the origin is pushed in above the line between the two lower ones, so the
  // outline is not convex.
  const Value arrow = Value::Parse("[[0, 0], [2, -1], [0, 2], [-2, -1]]", "arrow.yaml");
  EXPECT_THROW(Reader().Read<PolygonCollider::Outline>(arrow), ContentError);
}

TEST_F(PhysicsTest, AComponentThatDestroysItselfDoesNotHideTheContactFromTheNext) {
  Make("foe", "enemy");
  const auto shot = Make("shot", "playerBullet");
  const auto first = shot->GetComponent<Toucher>();
  first->on_enter = [&](Collider&) { DestroyImmediate(first); };
  shot->AddComponent<Toucher>();
  // Both components on the shot are called, although the first is gone by the time the second has
  // its turn.
  EXPECT_THAT(Step(), ElementsAre("foe+shot", "shot+foe", "shot+foe"));
}

TEST_F(PhysicsTest, WhatIsMadeInAStepStartsBeforeItsFirstContact) {
  struct Gun : Component {
    void Start() override { calls.push_back("start"); }
    void FixedUpdate() override {
      // The shot carries a Gun as well, so without this check each one would make more.
      if (!Find("shot")) Make("shot", "playerBullet")->AddComponent<Gun>();
    }
  };
  engine.registry().Add<Gun>();
  Make("foe", "enemy")->AddComponent<Gun>();
  // The shot is made within the step and touches the foe in that same step, but its start still
  // comes first.
  EXPECT_THAT(Step(), ElementsAre("start", "start", "foe+shot", "shot+foe"));
}

}  // namespace
}  // namespace voidlark
