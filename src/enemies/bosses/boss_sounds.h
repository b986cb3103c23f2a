// Which sounds a boss's shots and its wind-up make.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class PatternShot;

/// Plays every group of that name in `FXSound::BossBulletSFXList`.
void PlayBossShotSound(const std::string& sample);
/// The same for a shot's sample, unless it is muted.
void PlayPatternShotSound(PatternShot& shot);

/// On a boss's animated part; its wind-up calls `reloadSoundPlay`.
class BossAudioAnimationTrigger : public Component {
 public:
  enum class ReloadSelector { ReloadSFX1, ReloadSFX2 };

  static void Describe(Type<BossAudioAnimationTrigger>& type);

  void reloadSoundPlay();

 private:
  void Start() override;

  int id = 0;
};

/// The sound of one shot.
struct BossIdData {
  static void Describe(Type<BossIdData>& type);

  std::string name;
  std::string bulletSoundSample = "SimaBullet";
  bool mute = false;
  /// The shot's number, which must agree with this entry's place.
  int shotSourceId = 0;
};

/// The sounds of one boss.
struct BossSFXGroup {
  static void Describe(Type<BossSFXGroup>& type);

  std::string name;
  int bossId = 0;
  /// For its first shots, in order. Any further ones keep their own.
  std::vector<BossIdData> IdData;
  BossAudioAnimationTrigger::ReloadSelector reloadSfxSelector{};
  bool reloadMute = false;
};

/// The table of all bosses' sounds, on the `FXSound` holder.
class BossSounds : public Component {
 public:
  static void Describe(Type<BossSounds>& type);

  /// Empty while there is no holder.
  static Ref<BossSounds> Table();

  std::vector<BossSFXGroup> bossSFXGroup;

  /// Null if that boss has none.
  const BossSFXGroup* RowOf(int boss_id) const;
};

/// On a boss: numbers its shots when its template loads, and gives them its row's sounds when it starts.
class BossID : public Component {
 public:
  static void Describe(Type<BossID>& type);

  int BossId = 0;

 private:
  void OnLoaded() override;
  void Start() override { Bind(); }
  void Bind();
  std::vector<Ref<PatternShot>> AllShots() const;
};

}  // namespace voidlark
