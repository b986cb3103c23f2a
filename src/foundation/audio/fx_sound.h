#pragma once

#include "foundation/audio/sfx_player.h"

namespace voidlark {

/// Holds the game's sound groups across scene loads (the template `FXSound`). To play one at the player's volume:
///
///     FXSound::Play(&FXSound::BossDie);
///
/// Every static member is harmless while there is no holder.
class FXSound : public Component {
 public:
  using SfxPlayer = voidlark::SfxPlayer;
  using PlayMode = SfxPlayMode;
  using Group = SfxPlayer FXSound::*;

  static inline Ref<FXSound> THIS;

  static void Describe(Type<FXSound>& type);

  /// The holder's own source.
  Ref<AudioSource> fxSound;
  Ref<AudioSource> FXAudiosource;

  SfxPlayer ButtonClick, PlayerWin, PlayerDie1, PlayerGetItem, StoneDestruction, SpinningSound, SpinningEnd,
      DisActiveBtn, selectShipFX, selectShipStageFX, buyStageFX, enemyDeathPlayer, ShipUpgrade, Unlocked, buyShip,
      unLockScreen, nextwave, finalWave, flyShip, showRandomGem, starsFx, stageActivationSound, stageDeactivationSound,
      BossComing, BossDie, BossReloadSFX1, BossReloadSFX2;
  /// Boss shots find theirs by its `hierarchyName`.
  std::vector<SfxPlayer> BossBulletSFXList;

  /// Creates the holder in a scene that was started on its own.
  static void EnsureExists();

  static void Play(Group group);
  static void Stop(Group group);
  static void StopOwnSource();
  static void stopAllsoundFX();
  /// Frees the sources of all groups but the first two to have played; each makes new ones when it next plays.
  static void destroyAllsoundFX();

  static void buttonClick01();
  static void disButtonSoundClick() { Play(&FXSound::DisActiveBtn); }
  static void PlayerWinMethod() { Play(&FXSound::PlayerWin); }
  static void knotSound() { Play(&FXSound::SpinningSound); }
  static void spinningEndSoundFX() { Play(&FXSound::SpinningEnd); }
  static void selectShip();
  static void StageActivationSound() { Play(&FXSound::stageActivationSound); }
  static void StageDeactivationSound() { Play(&FXSound::stageDeactivationSound); }
  static void buyShipButton() { Play(&FXSound::buyShip); }
  static void starSound() { Play(&FXSound::starsFx); }
  static void flyShipfx() { Play(&FXSound::flyShip); }
  static void showRandomGemWin() { Play(&FXSound::showRandomGem); }
  static void unLockWin() { Play(&FXSound::unLockScreen); }
  static void nextWaveScreen() { Play(&FXSound::nextwave); }
  static void finalWaveScreen() { Play(&FXSound::finalWave); }
  static void BossReload1() { Play(&FXSound::BossReloadSFX1); }
  static void BossReload2() { Play(&FXSound::BossReloadSFX2); }
  static void BossBulletSoundOneShot(int index);

 private:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace voidlark
