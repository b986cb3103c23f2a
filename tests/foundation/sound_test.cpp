/*
 * Checks sound groups, the shared effect and music players, and the switches that mute them. The
 * fixture creates both players and lets two seconds pass before a test begins. Results are read
 * from the audio sources themselves: which ones are playing, at what volume and with which clip.
 * Muting and stopping are therefore seen as different things.
 */
#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/audio/settings.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

class SoundTest : public EngineTest {
 protected:
  void SetUp() override {
    FXSound::EnsureExists();
    Music::EnsureExists();
    Play(2);
  }
  /// A letter for each source: x while it plays.
  static std::string Playing(const SfxPlayer& group) {
    std::string marks;
    for (const auto& source : group.Sources()) marks += source->is_playing() ? 'x' : '.';
    return marks;
  }
};

TEST_F(SoundTest, AGroupKeepsItsDelayAndChoosesSourcesByItsMode) {
  for (const auto& [mode, expected] : {std::pair(SfxPlayMode::Sequential, ".x."), {SfxPlayMode::Virtual, "x.."}}) {
    SfxPlayer group;
    group.playMode = mode;
    group.clips = {AudioClip::Named("boss_explosion")};
    group.PlayOneShot();
    Play(0.05f);
    // Only 0.05 s after the first shot this one falls within the group's delay and is dropped, so
    // no second source starts.
    group.PlayOneShot();
    EXPECT_EQ(Playing(group), "x..");
    group.Stop();
    Play(0.1f);
    // By now the delay is over. Sequential moves on to the second source, while Virtual takes the
    // first one again because it is free.
    group.PlayOneShot();
    EXPECT_EQ(Playing(group), expected);
  }
}

TEST_F(SoundTest, GroupsPlayAgainAfterTheirSourcesWereDestroyed) {
  for (int round = 0; round < 2; ++round) {
    FXSound::buttonClick01();
    FXSound::Play(&FXSound::BossDie);
    EXPECT_EQ(Playing(FXSound::THIS->BossDie), "x");
    FXSound::destroyAllsoundFX();
    Play(1.5f);
    // The count is the same after both rounds, so playing again does not pile up children.
    EXPECT_EQ(FXSound::THIS->object().child_count(), 2);
  }
}

TEST_F(SoundTest, TheSwitchesSilenceWithoutStopping) {
  Music::PlayLoop(Music::kMenuTrack);
  Settings::ButtonMusicClicked();
  Settings::ButtonBackgroundMusicClicked();
  // Started after the switches were used: the sound must still run, only at volume 0.
  FXSound::Play(&FXSound::BossDie);
  EXPECT_TRUE(Music::IsPlaying());
  EXPECT_EQ(Music::THIS->musicAudioSource->volume, 0);
  EXPECT_EQ(Playing(FXSound::THIS->BossDie), "x");
  EXPECT_EQ(FXSound::THIS->BossDie.Sources()[0]->volume, 0);
}

TEST_F(SoundTest, BattleMusicNeverRepeatsAndBadIndicesAreSkipped) {
  AudioClip last;
  for (int i = 0; i < 30; ++i) {
    Music::PlayBattleLoop();
    const AudioClip clip = Music::THIS->musicAudioSource->clip;
    EXPECT_TRUE(clip.name().starts_with("music/battle"));
    // The exchange stores the new clip and returns the one before it, so neighbours are compared.
    // The first round compares with an empty clip.
    EXPECT_NE(std::exchange(last, clip), clip);
  }
  for (const int index : {-1, 99}) {
    Music::SetMusic(index);
    FXSound::BossBulletSoundOneShot(index);
  }
  // After the loop last is the clip now playing, so this shows that the bad indices did not
  // replace it.
  EXPECT_EQ(Music::THIS->musicAudioSource->clip, last);
}

}  // namespace
}  // namespace voidlark
