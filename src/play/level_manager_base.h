// What every mode's wave manager answers. A play scene has exactly one, on "LevelManager".
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace voidlark {

class Text;

class LevelManagerBase : public Component {
 public:
  static inline Ref<LevelManagerBase> BaseInstance;

  float waveTimePassed = 0;
  float CurrentWaveTime() const { return waveTimePassed; }

  virtual int WaveCount() const = 0;
  virtual int CurrentWaveIndex() const = 0;
  /// Shields and stages come from the garage, so enemies drop none.
  virtual bool IsGlobalShieldSystem() const = 0;
  virtual bool IsGlobalStageSystem() const = 0;
  virtual bool IsBossMode() const = 0;
  virtual bool IsSurvival() const = 0;
  virtual bool IsQuickBattle() const = 0;
  virtual bool IsMultiplayer() const = 0;
  /// The current wave has released its last enemy.
  virtual bool SpawnFinished() const = 0;

  virtual void OnSpawnFinished() {}
  virtual void OnSubSpawnFinished() {}

  /// Takes the shield's dial off the display.
  void shieldUIDisable();

 protected:
  /// Before each wave. Its banner takes the first two of them.
  static constexpr float kBreatherSeconds = 3;
  /// In survival and the endless mode, every eighth wave is a boss.
  static constexpr int kWavesPerBoss = 8;
  static bool IsBossTurn(int waves_finished) { return (waves_finished + 1) % kWavesPerBoss == 0; }

  virtual void InternalAwake() {}
  virtual void InternalOnEnable() {}
  virtual void InternalStart() {}

  /// All of the wave has come and gone, and the ship is there to see it.
  bool FieldIsClear() const;
  /// Stills the beaten wave's formation and renews its allowance of drops.
  static void EndWave();
  void ShowWaveName(const std::string& name);
  /// For the modes that draw their waves: hides the last one and shows this. False if it is empty.
  bool ReplaceWave(Ref<SceneObject> wave);
  static void DropOnlyOwnedShips(bool only_owned);

 private:
  void Awake() final;
  void OnEnable() final;
  void Start() final;

  Ref<Text> waveName;
  Ref<SceneObject> actualWave;
};

/// The same questions for code that may run outside a level, where the answer is no.
inline bool InSurvival() { return LevelManagerBase::BaseInstance && LevelManagerBase::BaseInstance->IsSurvival(); }
inline bool InQuickBattle() {
  return LevelManagerBase::BaseInstance && LevelManagerBase::BaseInstance->IsQuickBattle();
}
inline bool InMultiplayer() {
  return LevelManagerBase::BaseInstance && LevelManagerBase::BaseInstance->IsMultiplayer();
}

}  // namespace voidlark
