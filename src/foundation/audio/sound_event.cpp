/*
 * Plays one chosen clip of an object, either when it is enabled or when `playSoundFx` is called.
 * Loops run on the object's own source, while one-shots prefer the assigned `actualSource1`. The
 * volume is read from the sound switch at the start of a play.
 */
#include "foundation/audio/sound_event.h"

#include "foundation/audio/settings.h"
#include "foundation/index_check.h"
#include "platform/audio/audio_source.h"

namespace voidlark {

void soundEvent::Describe(Type<soundEvent>& type) {
  type.Priority(1);  // After its source, which plays nothing until it is enabled.
  type.Field("isAnimEvent", &soundEvent::isAnimEvent);
  type.Field("isLoop", &soundEvent::isLoop);
  type.Field("soundFx", &soundEvent::soundFx);
  type.Field("playSoundCount", &soundEvent::playSoundCount);
  type.Field("actualSource1", &soundEvent::actualSource1);
  type.Method("playSoundFx", &soundEvent::playSoundFx);
}

void soundEvent::OnEnable() {
  if (!isAnimEvent && !soundFx.empty()) playSoundFx();
}

// A source added here is found by `GetComponent` at the next call, so the object does not collect
// more of them.
Ref<AudioSource> soundEvent::OwnSource() {
  const Ref<AudioSource> source = GetComponent<AudioSource>();
  return source ? source : object().AddComponent<AudioSource>();
}

void soundEvent::playSoundFx() {
  // `playSoundCount` is not advanced here, so repeated calls play the same clip until something
  // else changes it.
  if (!CheckIndex(soundFx, playSoundCount, "soundFx")) return;
  if (isLoop) {
    AudioSource& source = *OwnSource();
    source.volume = SoundVolume();
    source.loop = true;
    source.clip = soundFx[playSoundCount];
    source.Play();
    return;
  }
  // A source also counts as hidden when a parent is inactive. The replacement is written to the
  // field, so later calls keep using it.
  if (!actualSource1 || !actualSource1->object().active_in_hierarchy()) actualSource1 = OwnSource();
  actualSource1->volume = SoundVolume();
  actualSource1->PlayOneShot(soundFx[playSoundCount]);
}

}  // namespace voidlark
