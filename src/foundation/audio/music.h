#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace voidlark {

class AudioSource;

/// The one music player, kept across scene loads (the template `Music`). Its operations act on `THIS`, and are harmless
/// while there is none.
class Music : public Component {
 public:
  /// Places in `music`.
  static constexpr int kMenuTrack = 0, kMapTrack = 1, kFirstBattleTrack = 2, kBattleTracksEnd = 5;

  static inline Ref<Music> THIS;
  static inline int lastRandomIndex = -1;

  static void Describe(Type<Music>& type);

  Ref<AudioSource> musicAudioSource;
  std::vector<AudioClip> music;
  AudioClip win, lose;

  /// Creates the player in a scene that was started on its own.
  static void EnsureExists();

  /// These two stop what is playing and loop a track from its start.
  static void PlayLoop(int index);
  static void PlayBattleLoop();
  static bool IsPlaying();

  /// These two choose the track without starting it. A random one is never the last random one again.
  static void SetMusic(int index);
  static void SetRandomMusic(int minInclusive, int maxExclusive);

  static void playMusic();
  static void stopMusic();
  static void setLoop(bool loop);
  static void playWinMusic();
  static void playLoseMusic();

 private:
  void Awake() override;
  static int DrawTrack(int minInclusive, int maxExclusive);
  void Restart(AudioClip clip, bool loop);
};

}  // namespace voidlark
