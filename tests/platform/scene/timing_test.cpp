/*
 * Checks when routines, background tasks, delayed calls, scene loads and tweens go on, and what
 * stops them. Several tests count ticks on a probe while Frames and Play move time on at 60 frames
 * a second, so the count tells how often something ran. Routines die when their object is switched
 * off; tasks and delayed calls live through that.
 */
#include "platform/animation/tween.h"
#include "platform/scene/probe.h"

namespace voidlark {
namespace {

using Timing = ProbeTest;

// Ticks before its first wait, so starting it already counts 1.
Routine TickEvery(Ref<Probe> probe, Wait (*wait)(float), float seconds) {
  for (;;) {
    probe->Tick();
    co_await wait(seconds);
  }
}

TEST_F(Timing, ARoutineRunsAtOnceAndDiesWithItsObjectButNotWithItsComponentsSwitch) {
  const auto probe = NewProbe("A");
  const RoutineHandle handle = probe->StartRoutine(TickEvery(probe, Seconds, 0));
  EXPECT_EQ(probe->count, 1);
  probe->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(probe->count, 3);
  probe->object().SetActive(false);
  EXPECT_FALSE(probe->StartRoutine(TickEvery(probe, Seconds, 0)));
  probe->object().SetActive(true);
  Frames(2);
  EXPECT_EQ(probe->count, 3);
  EXPECT_TRUE(handle && !handle.running());
}

Routine EndItself(Ref<SceneObject> object, void (*end)(SceneObject&), std::string* trace) {
  // Long enough to live on the heap in the usual string implementations, so reading it after the
  // call to end shows that the routine's locals are still alive.
  const std::string local(40, 'x');
  co_await NextFrame();
  end(*object);
  *trace += local[0];
  co_await Until([] { return true; });
  *trace += "too far";
}

TEST_F(Timing, ARoutineThatEndsItsOwnObjectRunsOnToItsNextWait) {
  // The last one leaves the object active again, yet the routine must still end at its next wait.
  for (const auto end : {+[](SceneObject& o) { o.SetActive(false); }, +[](SceneObject& o) { DestroyImmediate(o); },
                         +[](SceneObject& o) { o.SetActive(false), o.SetActive(true); }}) {
    std::string trace;
    const auto probe = NewProbe("A");
    probe->StartRoutine(EndItself(probe->object(), end, &trace));
    Frames(3);
    EXPECT_EQ(trace, "x");
  }
}

TEST_F(Timing, PausingStopsScaledTimeOnly) {
  const auto scaled = NewProbe("Scaled"), real = NewProbe("Real");
  scaled->StartRoutine(TickEvery(scaled, Seconds, 0.5f));
  scaled->InvokeRepeating(&Probe::Tick, 0.1f, 0);
  scaled->on["FixedUpdate"] = [scaled] { scaled->Tick(); };
  real->StartRoutine(TickEvery(real, RealSeconds, 0.5f));
  Time::SetScale(0);
  Play(1);
  engine.Frame(3600);
  // The 1 is the tick at the start; the repeating call and FixedUpdate add nothing at scale 0.
  EXPECT_EQ(scaled->count, 1);
  // One tick at the start, two in the second played, and just one for the frame of 3600 seconds.
  EXPECT_EQ(real->count, 4);
  EXPECT_EQ(Time::unscaled_delta(), 3600);
}

Routine Fetch(Ref<Probe> probe) {
  probe->Add(co_await Background::Run([] { return 1; }));
  co_await Background::Run([]() -> int { throw std::runtime_error("no answer"); });
}

Routine FetchAndRecover(Ref<Probe> probe) {
  try {
    co_await Fetch(probe);
  } catch (const std::runtime_error&) {
    probe->Add(2);
  }
}

TEST_F(Timing, ResultsAndFailuresReachATaskInLaterFramesUnlessItsOwnerIsGone) {
  const auto probe = NewProbe("A"), gone = NewProbe("Gone");
  probe->StartTask(FetchAndRecover(probe));
  gone->StartTask(Fetch(probe));
  Background::Later(gone, [] { FAIL(); });
  // The first piece of work is finished here, but its result waits for a frame, so the count is
  // still 0.
  Background::Get().Finish(5);
  EXPECT_EQ(probe->count, 0);
  probe->object().SetActive(false);
  DestroyImmediate(gone);
  Frames(3);
  // 1 from the result, then 10 * 1 + 2 from the handler. The task of gone adds nothing, and
  // switching the probe's object off does not stop its task.
  EXPECT_EQ(probe->count, 12);
}

TEST_F(Timing, DelayedCallsStackSurviveDeactivationAndCanBeCancelled) {
  AddTemplate("asleep", "Probe: {}");
  for (const Ref<Probe>& probe : {NewProbe("A"), LoadTemplate("asleep")->GetComponent<Probe>()}) {
    probe->Invoke(&Probe::Tick, 0.5f);
    probe->Invoke(&Probe::Tick, 0.5f);
    probe->InvokeRepeating(&Probe::Tick, 1, 0.25f);
    probe->object().SetActive(false);
    Frames(29);
    EXPECT_EQ(probe->count, 0);
    Frames(1);
    EXPECT_EQ(probe->count, 2);
    Play(1);
    // After 1.5 seconds the repeating call has run at 1, 1.25 and 1.5, which makes 2 + 3.
    EXPECT_EQ(probe->count, 5);
    probe->CancelInvoke(&Probe::Tick);
    Play(1);
    EXPECT_EQ(probe->count, 5);
  }
}

TEST_F(Timing, ALoadTakesEffectAfterTheFrameAndUnloadsBeforeTheNextSceneWakes) {
  AddScene("Next", "- {name: New, Probe: {}}");
  LoadScene("[{name: A, Probe: {}}, {name: B, Probe: {}}, {name: Kept, Probe: {}}]");
  KeepAcrossLoads(*Find("Kept"));
  The<Probe>("A")->on["OnDestroy"] = [] {
    EXPECT_TRUE(Scenes::tearing_down());
    // Made while the old scene goes down, so it must go too and not leak into the next one.
    SceneObject::Create("Debris");
  };
  Probe::Take();
  Scenes::Load("Next");
  EXPECT_EQ(Scenes::active_name(), "Fixture");
  Frames(1);
  EXPECT_EQ(Probe::Take(), "A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy New.Awake New.OnEnable New.Start");
  EXPECT_TRUE(Find("Kept"));
  EXPECT_FALSE(Find("Debris"));
}

TEST_F(Timing, LoadsCanBeHeldCancelledOvertakenAndUnloaded) {
  for (const char* name : {"One", "Two"}) AddScene(name, fmt::format("- {{name: {}}}", name));
  EXPECT_FALSE(Scenes::LoadAsync("Nowhere"));

  const auto held = Scenes::LoadAsync("One");
  held->allow_activation = false;
  Scenes::LoadAsync("Two")->Cancel();
  Frames(3);
  EXPECT_FLOAT_EQ(held->progress(), 0.9f);
  EXPECT_EQ(Scenes::active_name(), "");

  const auto newer = Scenes::LoadAsync("Two");
  held->allow_activation = true;
  Background::Get().Finish(5);
  Frames(3);
  EXPECT_EQ(Scenes::active_name(), "Two");
  EXPECT_EQ(newer->progress(), 1);

  // The held load was overtaken and Two is the active scene, so unloading held must leave Two
  // alone.
  Scenes::Unload(held);
  Frames(1);
  EXPECT_TRUE(Find("Two"));
  Scenes::Unload(newer);
  Frames(1);
  EXPECT_FALSE(Find("Two"));
}

TEST_F(Timing, ATweenRunsFromZeroToExactlyOneOnItsOwnClock) {
  const auto probe = NewProbe("A");
  std::vector<float> scaled, real, instant;
  probe->StartRoutine(Tween(0.04f, [&](float t) { scaled.push_back(t); }));
  probe->StartRoutine(RealTween(0.04f, [&](float t) { real.push_back(t); }));
  probe->StartRoutine(Tween(0, [&](float t) { instant.push_back(t); }));
  Time::SetScale(0);
  Frames(5);
  EXPECT_THAT(scaled, testing::Each(0));
  // Times of 0, 1/60, 2/60 and 3/60 of a second over 0.04 give 0, 0.42, 0.83 and 1, the last one
  // capped.
  EXPECT_THAT(real, testing::ElementsAre(0, testing::Gt(0), testing::Lt(1), 1));
  EXPECT_THAT(instant, testing::ElementsAre(1));
}

}  // namespace
}  // namespace voidlark
