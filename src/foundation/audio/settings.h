#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// The player's two switches double as volumes: 1 or 0. A muted sound still plays, silently.
float SoundVolume();
float MusicVolume();

/// The sound and music switches of the options screens.
class Settings : public Component {
 public:
  static inline Ref<Settings> instance;

  static void Describe(Type<Settings>& type);

  static bool MusicEnabled();
  static bool SoundEnabled();
  static void SetMusicEnabled(bool enabled);
  static void SetSoundEnabled(bool enabled);
  /// Both are on in a new profile.
  static void StoreMissingSwitches();

  static void ButtonMusicClicked();
  /// Despite its name, the switch of the sound effects.
  static void ButtonBackgroundMusicClicked();
  void Disable();

 private:
  void Awake() override { instance = this; }
  void OnEnable() override { StoreMissingSwitches(); }
};

}  // namespace voidlark
