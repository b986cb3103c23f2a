/*
 * Plays effects over simulated time and checks when they begin, end and disappear. Scenes are
 * written inline, Play advances the clock, and the checks fall shortly before and after the moment
 * a change is due. Find does not return a hidden object, so a false result can mean switched off
 * as well as destroyed. Where that difference matters, a test holds a reference or reads the
 * component itself.
 */
#include "foundation/effects/animation_helpers.h"
#include "foundation/effects/blinking.h"
#include "foundation/effects/camera_shake.h"
#include "foundation/effects/impacts.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, APooledEffectRunsItsWholeLifeOnEveryUse) {
  AddTemplate("timed", "{pooled: true, ObjectDestory: {timer: 0.5, isPoolObject: true}}");
  AddTemplate("burst",
              "{pooled: true, DesTroyParticle: {}, Particles: {image: effects/glow, burst: 3, life: 0.5, "
              "play_on_enable: false}}");
  LoadScene("[]");
  for (const char* id : {"timed", "burst"}) {
    // The second use starts after the first has switched the object off, so a timer or burst that
    // ran only once would show up here. The life of 0.5 s lies between the checks at 0.4 s and 0.6
    // s.
    for (int use = 0; use < 2; ++use) {
      const Ref<SceneObject> effect = Pool::Spawn(LoadTemplate(id));
      Play(0.4f);
      EXPECT_TRUE(effect->active_self()) << id << use;
      Play(0.2f);
      EXPECT_FALSE(effect->active_self()) << id << use;
    }
  }
}

TEST_F(EffectsTest, ASecondHitRestartsTheShakeAndThePlayersSpaceKeyStartsNone) {
  LoadScene(R"(
  - {name: Cheats, CheatManager: {}}
  - {name: Camera, at: [0, 0, -10], Camera: {}, cameraShake: {}})");
  const auto at_rest = [] { return Find("Camera")->position() == Vec3(0, 0, -10); };
  Input::PressKey(Key::Space);
  Frames(2);
  EXPECT_TRUE(at_rest());
  // The second call comes 1 s into the first shake. Its check falls 2.9 s after the first call and
  // finds the camera still moving, while 2.1 s after the second call it is at rest. A second call
  // that was ignored would have let the shake end too early.
  for (const float seconds : {1.f, 1.9f}) {
    cameraShake::ShakeCamera();
    Play(seconds);
    EXPECT_FALSE(at_rest());
  }
  Play(0.2f);
  EXPECT_TRUE(at_rest());
}

TEST_F(EffectsTest, ABlastSpreadsSwitchesOffAndGoesEvenInAPause) {
  LoadScene(R"(
  - name: Blast
    Particles: {image: effects/glow}
    CircleCollider: {radius: 0}
    ExplosionEff: {parobj: ., circleCollider2D: ., RadiusMaximum: 1.4})");
  The<ExplosionEff>("Blast")->Play();
  Play(0.5f);
  // Growth passes the limit before it stops, so the final radius is 1.5 and not the 1.4 given as
  // maximum.
  EXPECT_NEAR(The<CircleCollider>("Blast")->radius, 1.5f, 1e-4f);
  EXPECT_FALSE(The<CircleCollider>("Blast")->enabled());
  // With the scale at 0 game time stands still, yet the blast must be gone 5.1 s after it began.
  // Its removal therefore cannot depend on scaled time.
  Time::SetScale(0);
  Play(4.6f);
  EXPECT_FALSE(Find("Blast"));
}

TEST_F(EffectsTest, AShotThatStrikesAShieldFlashesItForAMomentAndABodyDoesNot) {
  LoadScene(R"(
  - name: Shield
    layer: shield
    CircleCollider: {radius: 0.5}
    playerHitAnim: {hitFx: ./Flash}
    children: [{name: Flash, active: false}]
  - {name: Body, layer: enemy, at: [5, 0], CircleCollider: {radius: 0.1}}
  - {name: Shot, layer: enemyBullet, at: [-5, 0], CircleCollider: {radius: 0.1}})");
  // Both visitors start well outside the shield and are moved onto it one at a time. The body goes
  // first, so that a flash caused by it could not be mistaken for the shot's.
  Find("Body")->SetPosition(Vec2(0, 0));
  Play(0.1f);
  EXPECT_FALSE(Find("Shield/Flash"));
  Find("Shot")->SetPosition(Vec2(0, 0));
  Play(0.1f);
  EXPECT_TRUE(Find("Shield/Flash"));
  // The flash is still visible 0.1 s after the shot was moved and has to be over by 0.25 s.
  Play(0.15f);
  EXPECT_FALSE(Find("Shield/Flash"));
}

TEST_F(EffectsTest, ABlinkerEndsWithItsObjectHidden) {
  LoadScene("[{name: Gift, blinker: {selectBlinkerObject: /Lamp, isActive: true}}, {name: Lamp}]");
  The<blinker>("Gift")->blink();
  EXPECT_FALSE(Find("Lamp"));
  Play(0.4f);
  EXPECT_TRUE(Find("Lamp"));
  // The flag is cleared while the lamp is showing, so simply stopping at once would leave it
  // visible.
  The<blinker>("Gift")->isActive = false;
  Play(0.6f);
  EXPECT_FALSE(Find("Lamp"));
}

// The fixture fails the test if anything throws.
TEST_F(EffectsTest, EmptyListsAndBadIndicesAreSkipped) {
  // RandomBulletSetting asks for three kinds of change without any lists to choose from, and
  // soundEvent wants three sounds from a list of one. The calls below add an index past the end
  // and a negative one.
  LoadScene(R"(
  - name: Odd
    Sprite: {}
    SpriteAnimation: {}
    RandomBulletSetting: {sprite: true, color: true, colorAnimation: true}
    soundEvent: {soundFx: [coin], playSoundCount: 3}
    AnimationSetting: {}
    animEvent: {})");
  The<AnimationSetting>("Odd")->RandomNextClip_EventTrigger();
  The<animEvent>("Odd")->showObject(2);
  The<animEvent>("Odd")->hideObject(-1);
  Play(0.2f);
}

}  // namespace
}  // namespace voidlark
