#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Animator;

enum class ShotPoint { Center, Left, Right, Left_Right };
enum class ShotAnimation { shotAnim1, shotAnim2 };

/// Guns that are brought to one of the boss's shot points to fire; the second container is for `Left_Right`.
struct LevelGroup {
  static void Describe(Type<LevelGroup>& type);

  Ref<SceneObject> ShotContainerPrefab, ShotContainerPrefab_S;
  ShotAnimation shotAnimation = ShotAnimation::shotAnim1;
  ShotPoint startPos = ShotPoint::Center;
};

/// Fires a boss's guns, one group after another. A group is over when a `BossShot` in it says so: each needs one.
class BulletBossControl : public Component {
 public:
  using Group = voidlark::LevelGroup;

  static void Describe(Type<BulletBossControl>& type);

  static inline Ref<BulletBossControl> instance;

  /// Keeps it running in the boss menu.
  bool isTestmode = false;
  /// The groups are `LevelGroup` rather than the plain objects of `Level`.
  bool isNewBossShot = false;
  std::vector<Ref<SceneObject>> Level;
  std::vector<Group> LevelGroup;
  /// Takes `Level` and `shotDelay` from one of three containers, by the adventure's difficulty.
  bool isContainer = false;
  std::vector<Ref<BulletBossControl>> bulletBossContainer;
  /// Seconds between groups. Without containers, the boss sets it.
  float shotDelay = 2;

  /// The finishing move, fired once beside the last group of that many loops.
  bool instaKillMoveEnable = false;
  int HowManyLoopBeforeShoting = 0;
  Group instaKillMove;

  Ref<SceneObject> LeftShotPoint, CenterShotPoint, RightShotPoint;
  Ref<Animator> shotAnimator;

  int level_current = 0;
  /// Set by the guns.
  bool spawnedAll = false;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void Update() override;

  int GroupCount() const { return static_cast<int>(isNewBossShot ? LevelGroup.size() : Level.size()); }
  void containerInit();
  void Shot();
  void EndGroup();
  void NextLevel();
  void AnimationNameToString();
  Routine Wait2TurnSpawn();

  int currentLoopNum = 0;
  RoutineHandle pause_;
};

}  // namespace voidlark
