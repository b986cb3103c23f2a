/*
 * Drives the life cycle of objects frame by frame and compares the callbacks that probes wrote
 * down with the expected order. Scenes and templates come from short texts, Frames and Play move
 * time on, and Probe::Take empties the journal, so a check covers what happened since the last
 * one. Actions put into a probe's map run inside a callback, which lets the tests destroy,
 * deactivate or return objects at awkward moments. The later tests cover copies of templates and
 * their reuse through the pool.
 */
#include "platform/scene/pool.h"
#include "platform/scene/probe.h"

namespace voidlark {
namespace {

using Life = ProbeTest;

TEST_F(Life, ASceneWakesEverythingThenAnnouncesItselfThenStartsByPriorityAndOrder) {
  std::string before_announcement;
  const auto listener = SceneObject::Create("Listener");
  KeepAcrossLoads(*listener);
  // Taking the journal inside the listener splits it at the announcement: what came before lands
  // in the string, and the later Take sees only the rest.
  Scenes::loaded().Subscribe(listener, [&](const std::string&) { before_announcement = Probe::Take(); });
  LoadScene(R"(
    - {name: A, Probe: {}, children: [{name: Off, active: false, Probe: {}}]}
    - {name: Disabled, Probe: {enabled: false}}
    - {name: B, EarlyProbe: {}})");
  // B leads because EarlyProbe has priority -1. A disabled component still gets Awake but no
  // OnEnable, and an inactive object gets neither.
  EXPECT_EQ(before_announcement, "B.Awake B.OnEnable A.Awake A.OnEnable Disabled.Awake");
  EXPECT_EQ(Probe::Take(), "B.Start A.Start");

  Probe::notes_frames = true;
  Frames(1);
  EXPECT_EQ(Probe::Take(), "B.FixedUpdate A.FixedUpdate B.Update A.Update B.LateUpdate A.LateUpdate");

  Probe::notes_frames = false;
  Find("A")->child(0)->SetActive(true);
  EXPECT_EQ(Probe::Take(), "Off.Awake Off.OnEnable");
  Frames(1);
  EXPECT_EQ(Probe::Take(), "Off.Start");
}

TEST_F(Life, OffThenOnInsideOnDisableLeavesTheTreeRunning) {
  const auto parent = NewProbe("Parent");
  const auto child = NewProbe("Child", parent->object());
  parent->on["OnDisable"] = [parent, once = true]() mutable {
    if (std::exchange(once, false)) parent->object().SetActive(true);
  };
  parent->object().SetActive(false);
  // The child hears nothing, since its parent is on again before the change reaches it.
  EXPECT_EQ(Probe::Take(), "Parent.OnDisable Parent.OnEnable");
  child->on["Update"] = [child] { child->Tick(); };
  Frames(3);
  EXPECT_EQ(child->count, 3);
  EXPECT_EQ(The<Probe>("Parent/Child"), child);
}

TEST_F(Life, DestroyingIsDeferredHarmlessTwiceAndEmptiesHandles) {
  const auto parent = NewProbe("Parent");
  const auto child = NewProbe("Child", parent->object());
  const auto survivor = NewProbe("Survivor");
  const Ref<SceneObject> survivors_object = survivor->object();
  Destroy(parent->object());
  Destroy(parent->object());
  // This destroys the component only, so its object is still there at the end.
  Destroy(survivor, 0.1f);
  // Destroys the parent again from within its own destruction; the journal below must still show
  // each callback once.
  child->on["OnDestroy"] = [&] { DestroyImmediate(parent->object()); };
  EXPECT_TRUE(child);
  Frames(1);
  EXPECT_EQ(Probe::Take(), "Parent.OnDisable Child.OnDisable Parent.OnDestroy Child.OnDestroy");
  EXPECT_THROW(child->Tick(), EmptyRefError);

  NewProbe("TakesTheFreedSlots");
  EXPECT_FALSE(parent);
  EXPECT_TRUE(survivor);
  Play(0.1f);
  EXPECT_FALSE(survivor);
  EXPECT_TRUE(survivors_object);
}

TEST_F(Life, AnExceptionCostsOnlyItsCallback) {
  const auto faulty = NewProbe("Faulty");
  const auto next = NewProbe("Next");
  faulty->on["Update"] = [faulty] { faulty->other->Tick(); };
  next->on["Update"] = [next] { next->Tick(); };
  Frames(1);
  EXPECT_EQ(next->count, 1);
  EXPECT_THAT(std::exchange(CaughtExceptions(), {}),
              testing::ElementsAre("Update of Probe on Faulty: used an empty reference to Probe"));
}

TEST_F(Life, AnEventDispatchesOverASnapshotAndDropsDestroyedOwners) {
  const auto first = NewProbe("First"), doomed = NewProbe("Doomed"), late = NewProbe("Late");
  Event<int> event;
  // While event(1) runs, the first listener destroys one owner, removes itself and adds late. Late
  // hears only event(2), so its count is 10 * 0 + 2 = 2; had it heard both, it would be 12.
  event.Subscribe(first, [&](int) {
    DestroyImmediate(doomed->object());
    event.Unsubscribe(first);
    event.Subscribe(late.get(), &Probe::Add);
  });
  event.Subscribe(doomed, [](int) { FAIL(); });
  event(1);
  event(2);
  EXPECT_EQ(late->count, 2);
}

TEST_F(Life, FindingSeesActiveObjectsOnly) {
  LoadScene("- {name: Canvas, children: [{name: Title, tag: enemy, EarlyProbe: {}}]}");
  const auto title = Find("/Canvas/Title");
  EXPECT_FALSE(Find("/Title"));
  EXPECT_EQ(FindWithTag("enemy"), title);
  EXPECT_EQ(FindOfType<Probe>()->object().name(), "Title");
  Find("Canvas")->SetActive(false);
  // Title is active itself, but a parent that is off hides it from all three searches; AllObjects
  // still lists it.
  EXPECT_FALSE(Find("Title") || FindWithTag("enemy") || FindOfType<Probe>());
  EXPECT_TRUE(title->active_self());
  EXPECT_THAT(AllObjects(), testing::Contains(title));
}

TEST_F(Life, ANewParentCanKeepTheWorldPose) {
  // The negative scale mirrors the parent, so subtracting its rotation of 90 from the child's
  // would not be enough to keep the world pose.
  LoadScene("[{name: Parent, at: [1, 1], rotation: 90, scale: [-2, 2]}, {name: Child, at: [3, 2, 1], rotation: 30}]");
  const auto child = Find("Child");
  child->SetParent(Find("Parent"));
  EXPECT_LT(glm::distance(child->position(), Vec3(3, 2, 1)), 1e-5f);
  EXPECT_FLOAT_EQ(child->rotation(), 30);
  EXPECT_THROW(Find("Parent")->SetParent(child), std::invalid_argument);
}

TEST_F(Life, WhatMovesInPhysicsStepsIsDrawnMovingEvenly) {
  const auto mover = NewProbe("Mover");
  // 60 units a second at 60 frames a second make 1 unit a frame, which the drawn pose must show
  // although the object moves only in physics steps.
  mover->on["FixedUpdate"] = [mover] { mover->object().Translate({60 * Time::delta(), 0}); };
  Frames(3);
  for (int i = 0; i < 12; ++i) {
    const float before = mover->object().DrawnPose().position.x;
    Frames(1);
    EXPECT_NEAR(mover->object().DrawnPose().position.x - before, 1, 1e-3);
  }
}

TEST_F(Life, ACopyTakesCurrentFieldsAndRemapsOnlyInnerReferences) {
  AddTemplate("outside", "Probe: {}");
  AddTemplate("gun", R"(
    Probe: {other: ./Barrel, parts: [./Barrel, outside], fired: ./Barrel Probe.Add}
    children: [{name: Barrel, Probe: {}}])");
  const auto original = LoadTemplate("gun")->GetComponent<Probe>();
  // Set after loading, so the copy can have 7 only from the live object, not from the template
  // text.
  original->count = 7;
  EXPECT_EQ(Probe::Take(), "");

  const Ref<Probe> copy = Instantiate(original, {.position = Vec3(1, 2, 0)});
  EXPECT_EQ(Probe::Take(), "gun(Clone).Awake gun(Clone).OnEnable Barrel.Awake Barrel.OnEnable");
  EXPECT_EQ(copy->count, 7);
  // The copy's ./Barrel is its own child, while the reference to the other template stays as it
  // was.
  EXPECT_THAT(copy->parts, testing::ElementsAre(copy->object().child(0), LoadTemplate("outside")));
  copy->fired(4);
  EXPECT_EQ(copy->other->count, 4);
  EXPECT_EQ(original->other->count, 0);
}

TEST_F(Life, ThePoolReusesListedTemplatesAndSurvivesMisuse) {
  AddTemplate("shot", "{pooled: true, Probe: {}}");
  AddTemplate("enemy", "Probe: {}");
  const auto shot = LoadTemplate("shot");
  const auto first = Pool::Spawn(shot), second = Pool::Spawn(shot);
  first->SetLocalScale(3);
  Pool::Return(first);
  // A second return must not list the object twice, or two later spawns would both get first.
  Pool::Return(first);
  Pool::Return(second);
  DestroyImmediate(second);
  Probe::Take();

  EXPECT_EQ(Pool::Spawn(shot, {.position = Vec3(4, 0, 0)}), first);
  EXPECT_EQ(Probe::Take(), "shot(Clone).OnEnable");
  EXPECT_EQ(first->position().x, 4);
  EXPECT_EQ(first->local_scale().x, 1);
  EXPECT_NE(Pool::Spawn(shot), first);

  const auto enemy = Pool::Spawn(LoadTemplate("enemy"));
  Pool::Return(enemy);
  Frames(1);
  EXPECT_FALSE(enemy);
}

TEST_F(Life, CopiesPreparedAheadSleepUntilSpawnedAndOnlyListedOnesComeBack) {
  AddTemplate("shot", "{pooled: true, Probe: {count: 1}}");
  AddTemplate("enemy", "Probe: {count: 1}");
  for (const std::string id : {"shot", "enemy"}) {
    const bool listed = id == "shot";
    const auto original = LoadTemplate(id);
    Probe::Take();
    Pool::Prepare(original, 2);
    // Prepare fills up to a number rather than adding: 2 and then 1 leave two copies, so the last
    // spawn of the loop is newly made and has count 2.
    Pool::Prepare(original, 1);
    EXPECT_EQ(Probe::Take(), "");
    // Prepared copies have the fields that the template had; those made later, what it has now.
    original->GetComponent<Probe>()->count = 2;
    const auto first = Pool::Spawn(original, {.position = Vec3(4, 0, 0)});
    EXPECT_EQ(Probe::Take(), fmt::format("{0}(Clone).Awake {0}(Clone).OnEnable", id));
    EXPECT_EQ(first->position().x, 4);
    EXPECT_EQ(first->GetComponent<Probe>()->count, 1);
    Pool::Return(first);
    EXPECT_EQ(Pool::Spawn(original) == first, listed);
    if (listed) {
      EXPECT_EQ(Pool::Spawn(original)->GetComponent<Probe>()->count, 1);
    }
    EXPECT_EQ(Pool::Spawn(original)->GetComponent<Probe>()->count, 2);
  }
}

TEST_F(Life, AChildCanBeReturnedToThePoolWhileItsParentGoesAway) {
  AddTemplate("shot", "{pooled: true, Probe: {}}");
  const auto parent = NewProbe("Parent");
  const auto shot = Pool::Spawn(LoadTemplate("shot"), {.parent = parent->object()});
  // Returns the shot while its parent's destruction is under way; it must leave the parent in time
  // to outlive it.
  shot->GetComponent<Probe>()->on["OnDisable"] = [shot] { Pool::Return(shot); };
  DestroyImmediate(parent->object());
  EXPECT_EQ(Pool::Spawn(LoadTemplate("shot")), shot);
  EXPECT_TRUE(shot->active_in_hierarchy());
}

TEST_F(Life, ACopyThatIsAboutToBeDestroyedIsNotReused) {
  AddTemplate("shot", "{pooled: true, Probe: {}}");
  const auto doomed = Pool::Spawn(LoadTemplate("shot"));
  Destroy(doomed, 0.1f);
  Pool::Return(doomed);
  // If doomed were handed out here, the delayed destruction would hit it while in use.
  const auto next = Pool::Spawn(LoadTemplate("shot"));
  Play(0.2f);
  EXPECT_TRUE(next);
  EXPECT_FALSE(doomed);
}

TEST_F(Life, AChildReturnedFromItsParentsOnDestroyWorksWhenReused) {
  AddTemplate("shot", "{pooled: true, Probe: {}}");
  const auto parent = NewProbe("Parent");
  const auto shot = Pool::Spawn(LoadTemplate("shot"), {.parent = parent->object()});
  // By OnDestroy the whole tree has had its OnDisable, so the reused shot must be enabled anew.
  parent->on["OnDestroy"] = [shot] { Pool::Return(shot); };
  DestroyImmediate(parent->object());
  EXPECT_EQ(Pool::Spawn(LoadTemplate("shot")), shot);
  EXPECT_TRUE(shot->GetComponent<Probe>()->active_and_enabled());
}

}  // namespace
}  // namespace voidlark
