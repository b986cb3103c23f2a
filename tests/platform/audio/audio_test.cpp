/*
 * Plays one clip through a source and measures, in lengths of that clip, how long it stays
 * playing. Each fixture test runs twice, with the engine audible and not, and must give the same
 * answers. The clip's own length sets the frame times, so no duration is written down. A last test
 * needs no engine and checks the error for an unknown sound.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "platform/engine.h"

namespace voidlark {
namespace {

/// Runs without a device, and on one that plays into the void.
class AudioTest : public testing::TestWithParam<bool> {
 protected:
  // Runs before the first engine of the suite is built, so OpenAL Soft finds its null driver
  // already chosen.
  static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }

  AudioTest() { source_->clip = clip_; }

  /// Whether it still plays after that many lengths of the clip.
  bool PlaysAfter(float lengths) {
    engine_.Frame(clip_.length() * lengths);
    return source_->is_playing();
  }

  // Declared first, so the engine is built before the clip and the source and outlives them.
  Engine engine_{{.audible = GetParam()}};
  const AudioClip clip_ = AudioClip::Named("coin");
  const Ref<AudioSource> source_ = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};
INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

TEST_P(AudioTest, AClipLastsItsLengthOverItsPitchInRealTime) {
  Time::SetScale(0);
  source_->pitch = 2;
  source_->Play();
  // At pitch 2 the clip ends after 0.5 lengths: it still plays at 0.45 and is over at 0.55,
  // although game time stands still.
  EXPECT_TRUE(PlaysAfter(0.45f));
  EXPECT_FALSE(PlaysAfter(0.1f));
}

TEST_P(AudioTest, PausesHoldThePlace) {
  source_->Play();
  EXPECT_TRUE(PlaysAfter(0.6f));
  source_->Pause();
  EXPECT_FALSE(PlaysAfter(5));
  source_->Play();
  Audio::SetPaused(true);
  // A source under the global pause still counts as playing, unlike one paused by itself. Neither
  // wait uses up the clip: 0.6 + 0.3 is short of its end, and 0.2 more passes it.
  EXPECT_TRUE(PlaysAfter(5));
  Audio::SetPaused(false);
  EXPECT_TRUE(PlaysAfter(0.3f));
  EXPECT_FALSE(PlaysAfter(0.2f));
}

TEST_P(AudioTest, OnlyTheClipLoopsAndOnlyWhileItsObjectIsActive) {
  source_->loop = true;
  source_->PlayOneShot(clip_);
  EXPECT_TRUE(PlaysAfter(0.9f));
  EXPECT_FALSE(PlaysAfter(0.2f));

  source_->Play();
  EXPECT_TRUE(PlaysAfter(7.5f));
  source_->object().SetActive(false);
  source_->Play();
  EXPECT_FALSE(PlaysAfter(0.1f));
}

TEST(AudioClipTest, AnUnknownSoundIsAMistakeInTheContent) {
  EXPECT_THAT([] { AudioClip::FromContent(Value::Parse("\nclip: kazoo", "band.yaml")["clip"]); },
              testing::ThrowsMessage<ContentError>(testing::ContainsRegex("band.yaml:2.*kazoo")));
}

}  // namespace
}  // namespace voidlark
