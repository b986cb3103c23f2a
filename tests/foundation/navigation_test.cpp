/*
 * Covers moving between scenes and what outlives the move: the game state, kept objects, timers
 * and message subscriptions. Scenes are written inline and loaded one after another, and frames
 * are stepped by hand because scene changes and clean-up may finish only in a later frame. The
 * game state and the time scale are shared by the whole game, so tests set the values they start
 * from. A held reference turns false once its object is destroyed, which tells destroyed from
 * hidden.
 */
#include "foundation/game_state.h"
#include "foundation/message_manager.h"
#include "foundation/scene_loader.h"
#include "foundation/timer.h"
#include "platform/input/input.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using SceneChangeTest = EngineTest;
using enum GameState;

TEST(SceneKindTest, GoesByTheNameInAnyCase) {
  // Map_Level is matched whole and Level12 by its beginning. The near misses show the limits:
  // Mainland only starts with a known name, giantBossMode only ends with one, and tutorialLevel
  // has Level in the wrong place.
  const std::pair<const char*, SceneID> rows[] = {
      {"Main", SceneID::Main},      {"Map_Level", SceneID::AdventureSelector}, {"Level12", SceneID::Adventure},
      {"bossMode", SceneID::Boss},  {"MultiPlayer", SceneID::Multiplayer},     {"tutorialLevel", SceneID::Other},
      {"Mainland", SceneID::Other}, {"giantBossMode", SceneID::Other},         {"", SceneID::Other}};
  for (const auto& [name, kind] : rows) EXPECT_EQ(SceneKind(name), kind) << name;
}

TEST_F(SceneChangeTest, TheFirstHolderStaysAndGoesHomeOnlyFromTheTutorial) {
  const std::string holder = "[{name: Holder, TrackingSceneController: {gameState: TutorialScene}}]";
  LoadScene(holder, "tutorialLevel");
  // Neither value is HomeScene, so the state expected after the load can only come from the
  // holder's reaction.
  SetGameState(EndlessScene, Garage);
  LoadScene(holder, "Main");
  EXPECT_TRUE(GameStateIs(HomeScene) && PreGameStateIs(HomeScene));

  // This time the scene being left is Main and not the tutorial, so the state must survive the
  // load.
  SetGameState(BossGame, BossMenu);
  LoadScene(holder, "Main");
  EXPECT_TRUE(GameStateIs(BossGame) && PreGameStateIs(BossMenu));
  // The same description was loaded three times. The holder from the first load is kept across
  // scenes and the later copies have to go.
  EXPECT_EQ(FindAllOfType<TrackingSceneController>().size(), 1u);
}

TEST_F(SceneChangeTest, AnUnknownSceneTakesTheLoadingScreenDownAgain) {
  LoadScene("[{name: Cover, from: screens/loading, active: true}]");
  // Kept as a reference because Find would not see the cover once it is hidden.
  const Ref<SceneObject> cover = Find("Cover");
  for (const char* name : {"", "Nowhere"}) {
    SceneLoader::LoadScene(name);
    // Shown again after the request, so the failed load itself has to hide it within the next two
    // frames.
    cover->SetActive(true);
    Frames(2);
    EXPECT_FALSE(cover->active_self()) << name;
  }
}

TEST_F(SceneChangeTest, TheWayBackRemovesTaggedObjectsEvenFromAPausedGame) {
  AddScene("Main", "[]");
  // Only the first object should go. The second has the tag too but is spared by its name, and the
  // third is kept without the tag.
  LoadScene(R"(
  - {name: Tagged, tag: dontDestroy, dontDestroy: {}}
  - {name: soundFxEditor 2, tag: dontDestroy, dontDestroy: {}}
  - {name: Plain, dontDestroy: {}})");
  const Ref<SceneObject> tagged = Find("Tagged");
  tagged->SetActive(false);
  Time::SetScale(0);
  SceneLoader::ReturnToMenu();
  Frames(3);
  EXPECT_EQ(Scenes::active_name(), "Main");
  // The object was inactive, so Find would miss it either way. Only the reference shows that it
  // was destroyed.
  EXPECT_FALSE(tagged);
  EXPECT_TRUE(Find("soundFxEditor 2") && Find("Plain"));
}

TEST_F(SceneChangeTest, TheBackKeyIsSeenInAnyFrame) {
  LoadScene(R"(
  - {name: Keys, EscapeEvent: {leaveTheApplication: true, dialog_load: /Quit}}
  - {name: Quit, active: false})");
  // The press comes after six idle frames and gets a single frame to take effect, so a check made
  // only now and then could miss it.
  Frames(6);
  Input::PressKey(Key::Escape);
  Frames(1);
  EXPECT_TRUE(Find("Quit"));
}

TEST_F(SceneChangeTest, TimersFollowTheirClockAndTheirOwner) {
  LoadScene("[{name: Owner, Rotate: {}}]");
  std::string ran;
  const auto note = [&](char letter) { return [&ran, letter] { ran += letter; }; };
  // The letters record which timers ran: g follows game time, r real time, o belongs to a
  // component, and w waits for a condition. While the scale is 0 only r can run. Loading the next
  // scene destroys the owner and so cancels o, while g survives the change and its letter then
  // releases w, giving rgw.
  Timer::Invoke(note('g'), 0.5f);
  Timer::Invoke(note('r'), 0.5f, true);
  Timer::Invoke(The<Component>("Owner"), note('o'), 0.5f);
  Timer::InvokeWhen(note('w'), [&] { return ran.ends_with('g'); });
  Time::SetScale(0);
  Play(1);
  EXPECT_EQ(ran, "r");
  Time::SetScale(1);
  LoadScene("[]", "Next");
  Play(1);
  EXPECT_EQ(ran, "rgw");

  // Runs after 0.1 s and then every 0.2 s, so at 0.1, 0.3 and 0.5. Stopping at 0.6 leaves three
  // letters.
  const RoutineHandle repeating = Timer::InvokeRepeating(note('x'), 0.1f, 0.2f);
  Play(0.6f);
  repeating.Stop();
  Play(1);
  EXPECT_EQ(ran, "rgwxxx");
}

// Changes the subscriptions from inside a delivery: it removes itself and, if it has a successor,
// adds that one for the same message.
struct Listener : Component, IMessageReceiver {
  void ReceiveMessage(Ref<Entity>, const std::string& message, const MessageParameters&) override {
    ++heard;
    MessageManager::Unsubscribe(this, message);
    if (successor) MessageManager::Subscribe(successor, message);
  }
  int heard = 0;
  Ref<Listener> successor;
};

TEST_F(SceneChangeTest, ReceiversMayChangeTheirSubscriptionsDuringADelivery) {
  engine.registry().Add<Listener>();
  const auto make = [] { return SceneObject::Create("Listener")->AddComponent<Listener>(); };
  const Ref<Listener> first = make(), second = make(), gone = make();
  first->successor = second;
  // The list holds a receiver that is destroyed before delivery and one that subscribes twice. The
  // first must be skipped and the second must hear the message once.
  for (const auto& listener : {gone, first, first}) MessageManager::Subscribe(listener, "ping");
  DestroyImmediate(gone);
  MessageManager::Publish(nullptr, "ping");
  // A receiver added during a delivery waits for the next message, so second hears nothing until
  // the publish below, when first has already left.
  EXPECT_EQ(std::pair(first->heard, second->heard), std::pair(1, 0));
  MessageManager::Publish(nullptr, "ping");
  EXPECT_EQ(std::pair(first->heard, second->heard), std::pair(1, 1));
}

}  // namespace
}  // namespace voidlark
