#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/singleton.h"
#include "platform/scene/ref.h"

namespace voidlark {

class AudioDevice;
class AudioSource;

/// Keeps track of everything that is playing by the game's own clock, and has the audio device, if any, follow.
class Audio : public Singleton<Audio> {
 public:
  /// Runs silently unless `audible` and the machine has a device.
  explicit Audio(bool audible);
  ~Audio();

  /// Holds every sound where it is, as during an advertisement. Held sounds still count as playing.
  static void SetPaused(bool paused) { Get().paused_ = paused; }
  static bool paused() { return Get().paused_; }

  void EndFrame(float real_seconds);
  /// In place of `EndFrame` while the game stands still: every sound is held until the next `EndFrame`.
  void HoldFrame();

 private:
  friend class AudioSource;

  /// One clip under way.
  struct Voice {
    Ref<AudioSource> source;
    AudioClip clip;
    bool one_shot = false;
    float volume_scale = 1;
    float position = 0;  ///< Seconds into the clip.
    bool paused = false;
    bool stopped = false;
    int channel = -1;  ///< The device's, once it sounds.
  };

  /// Whether the voice still sounds for the source, if perhaps paused.
  static bool IsLiveVoiceOf(const Voice& voice, const AudioSource& source) {
    return !voice.stopped && voice.source.get() == &source;
  }
  template <class Visit>
  static void ForEachVoiceOf(const AudioSource& source, Visit visit) {
    for (Voice& voice : Get().voices_) {
      if (IsLiveVoiceOf(voice, source)) visit(voice);
    }
  }

  /// False once the voice is over.
  bool Advance(Voice& voice, float real_seconds);

  std::unique_ptr<AudioDevice> device_;
  std::vector<Voice> voices_;
  bool paused_ = false;
};

}  // namespace voidlark
