#include "platform/animation/animator.h"

#include "platform/animation/wobble.h"
#include "platform/render/sprite.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Cues : public Component {
 public:
  static void Describe(Type<Cues>& type) { type.Method("Note", &Cues::Note); }
  void Note(int cue) { heard.push_back(cue); }

  std::vector<int> heard;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() { engine.registry().Add<Cues>(); }

  /// Animates a copy of a template, so that every test also shows that tracks and events follow a copy.
  void Make(const std::string& states) {
    const std::string id = fmt::format("actor{}", ++made_);
    AddTemplate(id,
                "Cues: {}\nchildren: [{name: Arm, at: [1, 2], Sprite: {image: effects/glow}}]\n"
                "Animator: {states: {" +
                    states + "}}");
    actor = Instantiate(LoadTemplate(id));
    animator = actor->GetComponent<Animator>();
    arm = actor->FindChild("Arm");
  }
  const std::vector<int>& heard() const { return actor->GetComponent<Cues>()->heard; }

  Ref<SceneObject> actor, arm;
  Ref<Animator> animator;

 private:
  int made_ = 0;
};

TEST_F(AnimatorTest, DrivesTracksAndPutsThemBack) {
  Make(R"(Idle: ~, Wave: {when: wave, Arm offset_x: [0, 2], Arm alpha: [1, 0], Arm Sprite.flip_x: true,
                          Arm image: [effects/ring, effects/spark], next: Idle})");
  const Ref<Sprite> sprite = arm->GetComponent<Sprite>();
  animator->SetTrigger("wave");
  animator->SetTrigger("unknown");
  Play(0.75f);
  EXPECT_NEAR(arm->local_position().x, 2.5f, 0.01f);
  EXPECT_NEAR(sprite->color.a, 0.25f, 0.01f);
  EXPECT_EQ(sprite->image.name(), "effects/spark");
  EXPECT_TRUE(sprite->flip_x);

  Play(0.5f);
  EXPECT_EQ(animator->state(), "Idle");
  EXPECT_EQ(arm->local_position().x, 1);
  EXPECT_EQ(sprite->image.name(), "effects/glow");
  EXPECT_FALSE(sprite->flip_x);
}

TEST_F(AnimatorTest, FollowsTriggersAndFlags) {
  Make(
      "Idle: {on: {move: Moving}}, Moving: {on: {not move: Idle}}, Stage: {when: stage},"
      "Hurt: {when: hit, length: 0.5, next: {queued: Moving}}");
  const auto state_after_a_frame = [&] { return Frames(1), animator->state(); };
  animator->SetBool("move", true);
  EXPECT_EQ(state_after_a_frame(), "Moving");
  animator->SetBool("move", false);
  EXPECT_EQ(state_after_a_frame(), "Idle");

  animator->SetBool("stage", true);
  animator->SetTrigger("queued");
  EXPECT_EQ(state_after_a_frame(), "Stage");
  animator->SetTrigger("hit");
  Play(0.25f);
  EXPECT_EQ(animator->state(), "Hurt") << "a flag that stays set does not cut in";
  Play(0.5f);
  EXPECT_EQ(animator->state(), "Idle") << "the waiting trigger led on through Moving";
}

TEST_F(AnimatorTest, CallsEachEventOnceARoundEvenWhenRushed) {
  Make("Run: {loop: true, speed: pace, events: {0: Cues.Note(1), 0.5: Cues.Note(2), 1: Cues.Note(3)}}");
  Play(1.25f);
  EXPECT_THAT(heard(), ElementsAre(1, 2, 3, 1));
  animator->SetFloat("pace", 60);
  Frames(1);
  EXPECT_THAT(heard(), ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(AnimatorTest, StartsAfreshAfterAnEventHidesItsObject) {
  Make("Shown: ~, Closing: {when: out, Arm scale: [1, 0], events: {0.5: [. SetActive(false)], 0.501: Cues.Note(1)}}");
  animator->speed = 7;
  animator->SetTrigger("out");
  Play(1);
  EXPECT_FALSE(actor->active_self());
  EXPECT_THAT(heard(), testing::IsEmpty());

  animator->SetTrigger("out");
  actor->SetActive(true);
  Play(1);
  EXPECT_EQ(animator->state(), "Shown");
  EXPECT_EQ(arm->local_scale().x, 1);
}

TEST_F(AnimatorTest, PausesWithTheGameOrWhenDisabledAndRebinds) {
  Make("Idle: ~, Turn: {when: turn, Arm rotation: [0, 100]}");
  animator->SetBool("turn", true);
  Time::SetScale(0);
  Play(0.5f);
  EXPECT_EQ(arm->local_rotation(), 0);
  animator->unscaled = true;
  Play(0.25f);
  animator->SetEnabled(false);
  Play(0.25f);
  animator->SetEnabled(true);
  Play(0.25f);
  EXPECT_NEAR(arm->local_rotation(), 50, 0.1f);

  animator->Rebind();
  EXPECT_EQ(arm->local_rotation(), 0);
  EXPECT_FALSE(animator->GetBool("turn"));
}

TEST_F(AnimatorTest, ReportsMistakesWithTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {{"A: {next: B}", "name of a state"},
                                                       {"A: {Leg x: 1}", "Leg"},
                                                       {"A: {lenght: 1}", "lenght"},
                                                       {"A: {active: false}", "descendant"},
                                                       {"A: {Arm Sprite.order: 1}", "Sprite.order"},
                                                       {"A: {x: {1: 0, 0: 1}}", "order of time"},
                                                       {"A: {Arm image: no/such}", "no/such"},
                                                       {"A: {events: {0: Cues.Sing()}}", "Sing"}};
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Make(mistake.first); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(".yaml:3"), HasSubstr(mistake.second))));
  }
}

TEST_F(AnimatorTest, WobbleLeavesRoomForCodeThatMovesTheSameObject) {
  LoadScene("- {name: Wing, scale: 2, Wobble: {swing: 30, bob: [0, 1], pulse: 0.5}}");
  const Ref<SceneObject> wing = Find("Wing");
  Frames(14);
  EXPECT_NEAR(wing->local_rotation(), 30, 0.1f);
  EXPECT_NEAR(wing->local_scale().x, 3, 0.01f);

  wing->Translate({0, 5});
  wing->SetLocalScale(4);
  Play(0.3f);
  The<Wobble>("Wing")->SetEnabled(false);
  EXPECT_NEAR(wing->position().y, 5, 1e-4f);
  EXPECT_EQ(wing->local_scale().x, 4);
}

}  // namespace
}  // namespace voidlark
