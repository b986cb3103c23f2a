/*
 * Stores the sound and music switches and applies a change to the sources that are already there.
 * One stored key serves both as an on/off switch and, read as a whole number, as a volume. The
 * setters write first and then read the volume back, so what is heard follows what is stored.
 */
#include "foundation/audio/settings.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/audio/music.h"
#include "foundation/utilities.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr std::string_view kSoundKey = "Sound";
constexpr std::string_view kMusicKey = "Music";

}  // namespace

// A missing key counts as 1, which is full volume.
float SoundVolume() { return static_cast<float>(Prefs::GetInt(kSoundKey, 1)); }

float MusicVolume() { return static_cast<float>(Prefs::GetInt(kMusicKey, 1)); }

void Settings::Describe(Type<Settings>& type) {
  type.Method("ButtonMusicClicked", &Settings::ButtonMusicClicked);
  type.Method("ButtonBackgroundMusicClicked", &Settings::ButtonBackgroundMusicClicked);
  type.Method("Disable", &Settings::Disable);
}

bool Settings::MusicEnabled() { return Utilities::GetPlayerPrefBool(kMusicKey, true); }

bool Settings::SoundEnabled() { return Utilities::GetPlayerPrefBool(kSoundKey, true); }

void Settings::SetMusicEnabled(bool enabled) {
  Utilities::SetPlayerPref(kMusicKey, enabled);
  if (Music::THIS) Music::THIS->musicAudioSource->volume = MusicVolume();
}

// Only the holder's own source is updated at once. The groups receive the new volume with their
// next play.
void Settings::SetSoundEnabled(bool enabled) {
  Utilities::SetPlayerPref(kSoundKey, enabled);
  if (FXSound::THIS && FXSound::THIS->fxSound) FXSound::THIS->fxSound->volume = SoundVolume();
}

// Tests for the key and not its value, so a switch the player turned off, stored as 0, stays off.
// Several callers run this because any of them may be the first to need the switches.
void Settings::StoreMissingSwitches() {
  if (!Prefs::HasKey(kMusicKey)) SetMusicEnabled(true);
  if (!Prefs::HasKey(kSoundKey)) SetSoundEnabled(true);
}

// The click follows the sound switch, so turning the music off does not silence it.
void Settings::ButtonMusicClicked() {
  FXSound::Play(&FXSound::ButtonClick);
  SetMusicEnabled(!MusicEnabled());
}

void Settings::ButtonBackgroundMusicClicked() {
  // Always at full volume, so that switching the sound on is heard.
  if (FXSound::THIS) FXSound::THIS->ButtonClick.PlayOneShot();
  SetSoundEnabled(!SoundEnabled());
}

// The click plays on a source below the `FXSound` holder, not on this object, which is hidden
// right after.
void Settings::Disable() {
  FXSound::Play(&FXSound::ButtonClick);
  object().SetActive(false);
}

}  // namespace voidlark
