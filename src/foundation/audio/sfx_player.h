#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace voidlark {

class AudioSource;

/// How a sound group chooses its source: each in turn, or the first that is free.
enum class SfxPlayMode { Sequential, Virtual };

/// One sound group. It plays a random one of its clips on a few sources of its own, and never twice within its delay,
/// however many enemies die at once.
class SfxPlayer {
 public:
  static void Describe(Type<SfxPlayer>& type);

  std::string hierarchyName;
  int sourceCount = 3;
  SfxPlayMode playMode = SfxPlayMode::Virtual;
  float volume = 1;
  float pitch = 1;
  /// Real seconds.
  float delay = 0.1f;
  std::vector<AudioClip> clips;

  void PlayOneShot(float masterVolume = 1);
  void Stop();
  void Pause();

  /// Creates the sources below `parent`, or below the `FXSound`, unless they exist. Playing does so too.
  void Initialize(SceneObject& parent);
  void Initialize();

  float TimeSinceLastPlay() const { return static_cast<float>(Time::precise_unscaled_now() - lastPlayTime); }
  bool CanPlayAudio() const { return delay <= TimeSinceLastPlay(); }
  /// Empty if it has none.
  AudioClip RandomClip() const;
  const std::vector<Ref<AudioSource>>& Sources() const { return sources; }

 private:
  bool PlayOn(AudioSource& source, float masterVolume);
  void IncreaseSourceIndex() { currentSourceIndex = (currentSourceIndex + 1) % sources.size(); }

  /// The sources' parent. Once it is destroyed, the next play makes new ones.
  Ref<SceneObject> holder;
  std::vector<Ref<AudioSource>> sources;
  size_t currentSourceIndex = 0;
  double lastPlayTime = 0;
};

}  // namespace voidlark
