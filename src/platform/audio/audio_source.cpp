/*
 * Turns a component's calls into changes to the voices that `Audio` keeps. Nothing here touches
 * the device: voices are added or flagged, and the next `Audio::EndFrame` acts on it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio.h"

namespace voidlark {

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip);
  type.Field("volume", &AudioSource::volume);
  type.Field("pitch", &AudioSource::pitch);
  type.Field("loop", &AudioSource::loop);
  type.Field("mute", &AudioSource::mute);
  type.Field("play_on_enable", &AudioSource::play_on_enable);
  type.Method("Play", &AudioSource::Play);
  type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (play_on_enable) Play();
}

void AudioSource::Play() {
  if (!active_and_enabled()) return;
  for (Audio::Voice& voice : Audio::Get().voices_) {
    if (!Audio::IsLiveVoiceOf(voice, *this) || voice.one_shot) continue;
    // Going on with a paused clip wakes the paused one-shots too, as `UnPause` covers all voices
    // of this source.
    if (voice.paused && voice.clip == clip) return UnPause();
    // Only flagged, so that `Audio` can still stop its channel before erasing it. A stopped voice
    // is no longer live, so `UnPause` cannot bring it back.
    voice.stopped = true;
  }
  if (clip) Audio::Get().voices_.push_back({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(AudioClip one_shot, float volume_scale) {
  if (!active_and_enabled() || !one_shot) return;
  // The flag keeps the voice from looping and from being replaced by `Play`.
  Audio::Get().voices_.push_back({.source = this, .clip = one_shot, .one_shot = true, .volume_scale = volume_scale});
}

void AudioSource::Stop() {
  Audio::ForEachVoiceOf(*this, [](Audio::Voice& voice) { voice.stopped = true; });
}

void AudioSource::Pause() {
  Audio::ForEachVoiceOf(*this, [](Audio::Voice& voice) { voice.paused = true; });
}

void AudioSource::UnPause() {
  Audio::ForEachVoiceOf(*this, [](Audio::Voice& voice) { voice.paused = false; });
}

bool AudioSource::is_playing() const {
  return std::ranges::any_of(Audio::Get().voices_, [this](const Audio::Voice& voice) {
    return Audio::IsLiveVoiceOf(voice, *this) && !voice.paused;
  });
}

}  // namespace voidlark
