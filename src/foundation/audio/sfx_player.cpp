/*
 * Plays one sound group on a small set of sources that it creates at first need. A request goes
 * from `PlayOneShot`, which chooses a source by the play mode, to `PlayOn`, which checks the delay
 * and starts a random clip. The delay is kept for the whole group, not per source.
 */
#include "foundation/audio/sfx_player.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/utilities.h"
#include "platform/audio/audio_source.h"

namespace voidlark {

void SfxPlayer::Describe(Type<SfxPlayer>& type) {
  type.Field("hierarchyName", &SfxPlayer::hierarchyName);
  type.Field("sourceCount", &SfxPlayer::sourceCount);
  type.Field("playMode", &SfxPlayer::playMode);
  type.Field("volume", &SfxPlayer::volume);
  type.Field("pitch", &SfxPlayer::pitch);
  type.Field("delay", &SfxPlayer::delay);
  type.Field("clips", &SfxPlayer::clips);
}

void SfxPlayer::Initialize() {
  // Without an `FXSound` the holder stays empty, so the play is dropped and the next one tries
  // again.
  if (FXSound::THIS) {
    Initialize(FXSound::THIS->object());
  } else {
    Log::Info("! Can not initialize SfxPlayer because FXSound instance is null");
  }
}

void SfxPlayer::Initialize(SceneObject& parent) {
  if (holder) return;
  // A number tells the groups apart: this runs at a sound's first play, where a random identity cost more than it.
  static int groups = 0;
  holder = SceneObject::Create(fmt::format("SfxPlayerGroup ({0} {1})", hierarchyName, ++groups), parent);
  // After a holder was destroyed, the list still has entries for its sources. They are cleared
  // here, and the turn starts again at the first source.
  sources.clear();
  currentSourceIndex = 0;
  for (int i = 0; i < sourceCount; ++i) {
    const auto object = SceneObject::Create(fmt::format("AudioSource {0} {1}", hierarchyName, i), holder);
    sources.push_back(object->AddComponent<AudioSource>());
  }
}

void SfxPlayer::PlayOneShot(float masterVolume) {
  if (!holder) Initialize();
  // A `sourceCount` of 0 leaves the list empty; going on would index into nothing and divide by a
  // size of zero.
  if (!holder || sources.empty()) return;
  if (playMode == SfxPlayMode::Sequential) {
    // The turn passes on only when a sound started. Three sources are used as 0, 1, 2, 0, and one
    // that is still playing is cut off by its next turn.
    if (PlayOn(*sources[currentSourceIndex], masterVolume)) IncreaseSourceIndex();
    return;
  }
  const auto free = std::ranges::find_if(sources, [](const auto& source) { return !source->is_playing(); });
  // With all sources busy the new sound is dropped and the playing ones are left to finish.
  if (free == sources.end()) return;
  Log::Info("Source: {}  masterVolume{}", (*free)->object().name(), masterVolume);
  PlayOn(**free, masterVolume);
}

bool SfxPlayer::PlayOn(AudioSource& source, float masterVolume) {
  // With a delay of 0.1, a play at 10.0 seconds refuses a request at 10.05 and admits one at 10.2.
  // Muted plays count too.
  if (!CanPlayAudio()) return false;
  source.Stop();
  source.volume = volume * masterVolume;
  source.pitch = pitch;
  source.clip = RandomClip();
  source.Play();
  lastPlayTime = Time::precise_unscaled_now();
  return true;
}

AudioClip SfxPlayer::RandomClip() const { return Utilities::Random(clips); }

void SfxPlayer::Stop() {
  for (const Ref<AudioSource>& source : sources) {
    // Entries can outlive their sources, because the list is not cleared until the sources are
    // made anew.
    if (source) source->Stop();
  }
}

void SfxPlayer::Pause() {
  for (const Ref<AudioSource>& source : sources) {
    if (source) source->Pause();
  }
}

}  // namespace voidlark
