#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Plays one clip at a time, and any number of one-shots over it. Its fields may be changed while it plays. It runs on
/// unscaled time, falls silent when disabled, and plays nothing until enabled again.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  AudioClip clip;
  /// 0..1
  float volume = 1;
  /// Also the speed.
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool play_on_enable = false;

  /// Starts `clip` from its beginning, or goes on with it if it was paused.
  void Play();
  void PlayOneShot(AudioClip one_shot, float volume_scale = 1);
  /// These three cover the one-shots too.
  void Stop();
  void Pause();
  void UnPause();

  /// Whether its clip or a one-shot is under way and not paused. The same with or without an audio device.
  bool is_playing() const;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace voidlark
