/*
 * Plays the background music on a single source that belongs to the player in `THIS`. Callers
 * either restart a track in one step, through `Restart`, or choose a clip, set the loop and start
 * it in separate calls. Random choices share `lastRandomIndex`, whichever function asked for them.
 * The source is fetched in `Awake` and used without a check afterwards.
 */
#include "foundation/audio/music.h"

#include "foundation/audio/settings.h"
#include "foundation/index_check.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace voidlark {

void Music::Describe(Type<Music>& type) {
  type.Priority(-100);
  type.Field("music", &Music::music);
  type.Field("win", &Music::win);
  type.Field("lose", &Music::lose);
  type.Method("PlayLoop", &Music::PlayLoop);
  type.Method("SetMusic", &Music::SetMusic);
  type.Method("SetRandomMusic", &Music::SetRandomMusic);
  type.Method("playMusic", &Music::playMusic);
  type.Method("stopMusic", &Music::stopMusic);
  type.Method("setLoop", &Music::setLoop);
  type.Method("playWinMusic", &Music::playWinMusic);
  type.Method("playLoseMusic", &Music::playLoseMusic);
}

void Music::EnsureExists() {
  if (!THIS) Instantiate(LoadTemplate("Music"));
}

void Music::Awake() {
  // Must come before `THIS` is set and the switches are stored, since `SetMusicEnabled` uses this
  // source through `THIS` without testing it.
  musicAudioSource = GetComponent<AudioSource>();
  // The first player to wake is kept. A later one does not replace it, so the static operations
  // still act on the first.
  if (!THIS) {
    THIS = this;
    KeepAcrossLoads(object());
  }
  Settings::StoreMissingSwitches();
  musicAudioSource->volume = MusicVolume();
  Log::Info("Music: {}", MusicVolume());
}

void Music::Restart(AudioClip clip, bool loop) {
  Settings::StoreMissingSwitches();
  AudioSource& source = *musicAudioSource;
  source.Stop();
  source.volume = MusicVolume();
  source.clip = clip;
  source.loop = loop;
  source.Play();
}

// With the range 2 to 5 and 3 drawn last, the loop repeats until it gets 2 or 4. A range of one
// track skips the loop, which could otherwise never end, and returns that track even if it was the
// last. The initial -1 matches no place in the list, so the first draw is free.
int Music::DrawTrack(int minInclusive, int maxExclusive) {
  int pick = minInclusive;
  if (minInclusive < maxExclusive - 1) {
    do {
      pick = Random::Range(minInclusive, maxExclusive);
    } while (pick == lastRandomIndex);
  }
  return lastRandomIndex = pick;
}

void Music::PlayLoop(int index) {
  if (THIS && CheckIndex(THIS->music, index, "music")) THIS->Restart(THIS->music[index], true);
}

// The draw is made before `PlayLoop` looks for a player, so `lastRandomIndex` changes even when
// there is none.
void Music::PlayBattleLoop() { PlayLoop(DrawTrack(kFirstBattleTrack, kBattleTracksEnd)); }

bool Music::IsPlaying() { return THIS && THIS->musicAudioSource->is_playing(); }

// Loop flag and volume stay as they were. An index that fails the check leaves the current clip in
// place.
void Music::SetMusic(int index) {
  if (THIS && CheckIndex(THIS->music, index, "music")) THIS->musicAudioSource->clip = THIS->music[index];
}

void Music::SetRandomMusic(int minInclusive, int maxExclusive) { SetMusic(DrawTrack(minInclusive, maxExclusive)); }

void Music::playMusic() {
  if (THIS) THIS->musicAudioSource->Play();
}

void Music::stopMusic() {
  if (THIS) THIS->musicAudioSource->Stop();
}

void Music::setLoop(bool loop) {
  if (THIS) THIS->musicAudioSource->loop = loop;
}

// The win clip and the cleared loop flag stay on the source, so a later `playMusic` alone starts
// this clip again.
void Music::playWinMusic() {
  if (THIS) THIS->Restart(THIS->win, false);
}

void Music::playLoseMusic() {
  if (THIS) THIS->Restart(THIS->lose, false);
  Log::Info("Play Lose Music");
}

}  // namespace voidlark
