// The menu in which a boss and its difficulty are chosen; a second copy on the adventure map offers the giant. When a
// fight starts, its object goes along, hidden, and tells the level and the result screens what is being fought.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class bossTimer;
class Carousel;
class ChickenControl;
class Graphic;
class Image;
class MoveEnemy;
class Text;

enum class bossMode { Normal, Hard, Crazy };

/// One mode's part of the boss menu. The giant's menu has only the normal one.
struct BossModePanel {
  static void Describe(Type<BossModePanel>& type);

  /// One of these shows: the mode is closed, can be started, or is cooling down.
  Ref<SceneObject> PaneMask, StartButton, PanelADVideos;
  Ref<bossTimer> TimerControll;
  Ref<Image> RewUI;
  Ref<Text> RewText;
  /// The developer's way into a closed mode.
  Ref<SceneObject> ActivationButton;

  void Show(bool open, bool cooling) const;
};

class bossSelector : public Component {
 public:
  static void Describe(Type<bossSelector>& type);

  static inline Ref<bossSelector> instance;
  /// 0 normal, 1 hard, 2 crazy.
  static inline int actualBossDificulty = 0;

  bool isGianBoss = false;
  // By boss: the record of its name and rewards, its live model, and what covers it until it has been beaten once.
  std::vector<Ref<SceneObject>> bossPrefabs, textureRenderBossPrefabs, lockMarks;
  std::vector<Ref<ChickenControl>> normalBossWave, hardBossWave, crazyBossWave;

  BossModePanel normal, hard, crazy;
  Ref<Carousel> scroll;
  /// Shows the model; a locked boss only as a shadow.
  Ref<Graphic> portrait;
  Ref<Text> bossName, giantCounter;
  Ref<Image> starsUI;
  /// For no star to three.
  std::array<Picture, 4> actualStars;
  /// Prize icons, by `specOfferEvent`.
  std::vector<Picture> itemTextures;
  /// Takes the place of the giant's starts once its event is over.
  Ref<SceneObject> inactiveButton;

  int selectedBoss = 0;
  int actualBossStars = 0;
  Ref<SceneObject> actualBoss;
  Ref<ChickenControl> actualBossWave;
  bossMode actualBossMode = bossMode::Normal;
  /// The giant's cooldown is running.
  bool _giant = false;

  /// The carousel has gone to that boss.
  void SelectBoss(int index);
  void setStartBoss();
  void refreshBossUI();
  /// Opens the modes that the selected boss's stars have earned.
  void checkShipActivation();
  void saveAllBossStars();

  void setNormalBossMode() { StartFight(bossMode::Normal); }
  void setHardBossMode() { StartFight(bossMode::Hard); }
  void setCrazyBossMode() { StartFight(bossMode::Crazy); }
  void setNormalBossModeVideo() { StartAfterVideo(bossMode::Normal); }
  void setHardBossModeVideo() { StartAfterVideo(bossMode::Hard); }
  void setCrazyBossModeVideo() { StartAfterVideo(bossMode::Crazy); }
  void setGiantBossModeVideo() { StartAfterVideo(bossMode::Normal); }
  /// The fight loads behind the video, and does not depend on it.
  void playADVideo();

  /// Offers a plain start while there are any left, and else the video.
  void checkGiantBoss();
  void startButtonCounter();
  void ShowEventOver();

 private:
  void Awake() override;
  void OnEnable() override;
  void Start() override { setStartBoss(); }
  void OnDisable() override { saveAllBossStars(); }

  const MoveEnemy& Record(int boss) const;
  const BossModePanel& PanelOf(bossMode mode) const;
  Ref<ChickenControl> WaveOf(bossMode mode) const;
  void ShowReward(bossMode mode);
  void StartAfterVideo(bossMode mode);
  void StartFight(bossMode mode);
};

}  // namespace voidlark
