// Sounds that objects make by themselves, when they appear or when their animation says so.
#pragma once

#include "foundation/audio/fx_sound.h"

namespace voidlark {

/// Plays one of its own clips at the player's volume.
class soundEvent : public Component {
 public:
  static void Describe(Type<soundEvent>& type);

  /// It waits to be called instead of playing when enabled.
  bool isAnimEvent = false;
  bool isLoop = false;
  std::vector<AudioClip> soundFx;
  /// Which of the clips.
  int playSoundCount = 0;
  /// For one-shots; its own source stands in while this one is absent or hidden.
  Ref<AudioSource> actualSource1;

  void playSoundFx();

 private:
  void OnEnable() override;
  /// Added if the object has none.
  Ref<AudioSource> OwnSource();
};

class shipReloadSoundFx : public Component {
  void OnEnable() override { FXSound::Play(&FXSound::selectShipFX); }
};

class unlockedSoundFx : public Component {
  void OnEnable() override { FXSound::Play(&FXSound::Unlocked); }
};

}  // namespace voidlark
