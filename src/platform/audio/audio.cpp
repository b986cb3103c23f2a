/*
 * Moves every voice on by the frame's time and has the device follow. `AudioSource` adds voices
 * and marks them as stopped; they are erased only here, at the end of a frame. Positions never
 * come from the device, so clips end at the same time without one.
 */
#include "platform/audio/audio.h"

#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"

namespace voidlark {

Audio::Audio(bool audible) : device_(audible ? AudioDevice::Open() : nullptr) {}
Audio::~Audio() = default;

void Audio::EndFrame(float real_seconds) {
  for (Voice& voice : voices_) voice.stopped = !Advance(voice, real_seconds);
  std::erase_if(voices_, [](const Voice& voice) { return voice.stopped; });
}

void Audio::HoldFrame() {
  // Put back below, so that a pause set by `SetPaused` outlasts the held frame.
  const bool paused = std::exchange(paused_, true);
  EndFrame(0);
  paused_ = paused;
}

bool Audio::Advance(Voice& voice, float real_seconds) {
  if (voice.stopped || !voice.source) {
    if (voice.channel >= 0) device_->Stop(voice.channel);
    return false;
  }

  const AudioSource& source = *voice.source;
  const AudioDevice::Playback playback{
      .gain = source.mute ? 0 : Clamp01(source.volume * voice.volume_scale),
      .pitch = std::max(source.pitch, 0.01f),
      .loop = source.loop && !voice.one_shot,
      .paused = voice.paused || paused_,
  };
  if (voice.channel >= 0) {
    device_->Adjust(voice.channel, playback);
  } else if (device_ && !playback.paused && playback.gain > 0) {
    // May give -1; the voice then tries again next frame, from wherever its position has got to by
    // then. A muted voice likewise joins in midway.
    voice.channel = device_->Start(voice.clip, voice.position, playback);
  }

  if (!playback.paused) voice.position += real_seconds * playback.pitch;
  if (voice.position < voice.clip.length()) return true;
  if (playback.loop) {
    voice.position = Repeat(voice.position, voice.clip.length());
    return true;
  }
  if (voice.channel >= 0) device_->LetFinish(voice.channel);
  return false;
}

}  // namespace voidlark
