/*
 * Plays the shared sound effects from one holder, which is reached through `THIS`. A caller names
 * a sound group by a pointer to member; `Play` resolves it on the holder and hands the stored
 * sound volume to the group, which then picks a source and a clip for itself. The groups create
 * their sources below the holder's object, and the functions that stop or free sounds in bulk rely
 * on that. With no holder, requests to play or stop end without effect.
 */
#include "foundation/audio/fx_sound.h"

#include "foundation/audio/settings.h"
#include "foundation/i_singleton.h"
#include "foundation/index_check.h"
#include "garage/garage_setup.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/prefs.h"

namespace voidlark {

// `soundEvent` takes priority 1 to come after its source, so the -100 here places the holder well
// ahead of it.
void FXSound::Describe(Type<FXSound>& type) {
  type.Priority(-100);
  type.Field("FXAudiosource", &FXSound::FXAudiosource);
  type.Field("ButtonClick", &FXSound::ButtonClick);
  type.Field("PlayerWin", &FXSound::PlayerWin);
  type.Field("PlayerDie1", &FXSound::PlayerDie1);
  type.Field("PlayerGetItem", &FXSound::PlayerGetItem);
  type.Field("StoneDestruction", &FXSound::StoneDestruction);
  type.Field("SpinningSound", &FXSound::SpinningSound);
  type.Field("SpinningEnd", &FXSound::SpinningEnd);
  type.Field("DisActiveBtn", &FXSound::DisActiveBtn);
  type.Field("selectShipFX", &FXSound::selectShipFX);
  type.Field("selectShipStageFX", &FXSound::selectShipStageFX);
  type.Field("buyStageFX", &FXSound::buyStageFX);
  type.Field("enemyDeathPlayer", &FXSound::enemyDeathPlayer);
  type.Field("ShipUpgrade", &FXSound::ShipUpgrade);
  type.Field("Unlocked", &FXSound::Unlocked);
  type.Field("buyShip", &FXSound::buyShip);
  type.Field("unLockScreen", &FXSound::unLockScreen);
  type.Field("nextwave", &FXSound::nextwave);
  type.Field("finalWave", &FXSound::finalWave);
  type.Field("flyShip", &FXSound::flyShip);
  type.Field("showRandomGem", &FXSound::showRandomGem);
  type.Field("starsFx", &FXSound::starsFx);
  type.Field("stageActivationSound", &FXSound::stageActivationSound);
  type.Field("stageDeactivationSound", &FXSound::stageDeactivationSound);
  type.Field("BossComing", &FXSound::BossComing);
  type.Field("BossDie", &FXSound::BossDie);
  type.Field("BossReloadSFX1", &FXSound::BossReloadSFX1);
  type.Field("BossReloadSFX2", &FXSound::BossReloadSFX2);
  type.Field("BossBulletSFXList", &FXSound::BossBulletSFXList);

  type.Method("buttonClick01", &FXSound::buttonClick01);
  type.Method("disButtonSoundClick", &FXSound::disButtonSoundClick);
  type.Method("PlayerWinMethod", &FXSound::PlayerWinMethod);
  type.Method("knotSound", &FXSound::knotSound);
  type.Method("spinningEndSoundFX", &FXSound::spinningEndSoundFX);
  type.Method("selectShip", &FXSound::selectShip);
  type.Method("StageActivationSound", &FXSound::StageActivationSound);
  type.Method("StageDeactivationSound", &FXSound::StageDeactivationSound);
  type.Method("buyShipButton", &FXSound::buyShipButton);
  type.Method("starSound", &FXSound::starSound);
  type.Method("flyShipfx", &FXSound::flyShipfx);
  type.Method("showRandomGemWin", &FXSound::showRandomGemWin);
  type.Method("unLockWin", &FXSound::unLockWin);
  type.Method("nextWaveScreen", &FXSound::nextWaveScreen);
  type.Method("finalWaveScreen", &FXSound::finalWaveScreen);
  type.Method("BossReload1", &FXSound::BossReload1);
  type.Method("BossReload2", &FXSound::BossReload2);
  type.Method("BossBulletSoundOneShot", &FXSound::BossBulletSoundOneShot);
  type.Method("stopAllsoundFX", &FXSound::stopAllsoundFX);
  type.Method("destroyAllsoundFX", &FXSound::destroyAllsoundFX);
}

void FXSound::EnsureExists() {
  if (!THIS) Instantiate(LoadTemplate("FXSound"));
}

void FXSound::Awake() {
  // A copy that is not kept leaves here, before it can touch the switches or create sources.
  if (!KeepFirstCopy(THIS, *this)) return;
  // Fetched before the switches are stored, because `SetSoundEnabled` sets the volume of `fxSound`
  // through `THIS`.
  fxSound = GetComponent<AudioSource>();
  Settings::StoreMissingSwitches();
  if (FXAudiosource) FXAudiosource->volume = SoundVolume();
  // This group gets its sources at once, while a group that is not prepared creates them at its
  // first play. `Initialize` does nothing when they already exist, so that first play does not
  // build a second set.
  enemyDeathPlayer.Initialize(object());
}

void FXSound::OnDestroy() {
  Prefs::Save();
  Log::Info("### Player Prefs SAVE");
}

void FXSound::Play(Group group) {
  if (THIS) (*THIS.*group).PlayOneShot(SoundVolume());
}

// Stops the sources of one group. A group that has not been initialized has an empty source list,
// so nothing happens.
void FXSound::Stop(Group group) {
  if (THIS) (*THIS.*group).Stop();
}

// Sounds of the groups go on, because they play on sources of their own.
void FXSound::StopOwnSource() {
  if (THIS && THIS->fxSound) THIS->fxSound->Stop();
}

void FXSound::stopAllsoundFX() {
  if (!THIS) return;
  // Finds the sources through the object tree, not through the list of groups, so a group added
  // later is covered without a change here.
  for (const Ref<AudioSource>& source : THIS->object().GetComponentsInChildren<AudioSource>()) source->Stop();
}

void FXSound::destroyAllsoundFX() {
  if (!THIS) return;
  // The delay keeps the children in place while the loop counts through them. If a child left at
  // once, the next would move into its index and be skipped: of children 0 to 4, the loop would
  // take 2 and 4 and miss 3.
  for (int i = 2; i < THIS->object().child_count(); ++i) Destroy(THIS->object().child(i), 0.02f);
}

void FXSound::buttonClick01() {
  Settings::StoreMissingSwitches();
  Play(&FXSound::ButtonClick);
}

void FXSound::selectShip() {
  // Where no garage exists, the plain selection sound is used.
  const bool staged = garageSetup::instance && garageSetup::instance->isActiveStage;
  Play(staged ? &FXSound::selectShipStageFX : &FXSound::selectShipFX);
}

// Elements of a vector cannot be named by a pointer to member, so this cannot go through `Play`
// and repeats its check and volume. `THIS` is tested first because the index check already reads
// the holder's list. An index that fails the check plays nothing.
void FXSound::BossBulletSoundOneShot(int index) {
  if (THIS && CheckIndex(THIS->BossBulletSFXList, index, "BossBulletSFXList")) {
    THIS->BossBulletSFXList[index].PlayOneShot(SoundVolume());
  }
}

}  // namespace voidlark
