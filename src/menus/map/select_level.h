#pragma once

#include <array>
#include <string>
#include <vector>

#include "online/leaderboards/leaderboard_descriptor.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Animator;
class Dropdown;
class LevelButton;
class Mask;
class Text;

/// A level map, the adventure's or the endless mode's: it opens the levels that the player has reached, shows their
/// stars, and hands the chosen one to the pre-level screen.
class SelectLevel : public Component {
 public:
  static void Describe(Type<SelectLevel>& type);

  /// The `message` with which a result screen asks for the pre-level screen of `replayLevel`.
  static constexpr char kReplayMessage[] = "beforePlayMenu";

  static inline Ref<SelectLevel> instance;
  /// What the stored keys of the map shown last end in. A level still reads it after that map is gone.
  static inline std::string endless;
  /// The star key of the level just won, and the count of levels completed by it. The star itself waits in the
  /// profile: see `StorePendingStar`.
  static inline std::string levelValue;
  static inline int levelCompletted = 0;
  static inline std::string message;
  /// The index of the level chosen last.
  static inline int replayLevel = 0;

  /// One of this map's stored keys.
  static std::string Key(std::string_view name) { return std::string(name) + endless; }

  bool endlessMap = false;
  std::vector<Ref<LevelButton>> btn_Level;
  /// The lit stretches of the route; the first leads to the second level.
  std::vector<Ref<SceneObject>> ConnectLV;
  Ref<Animator> menuAnimator;
  /// Holds the pre-level screen.
  Ref<SceneObject> panelStart;
  Ref<SceneObject> EscapeGO;
  /// Marks the current level.
  Ref<SceneObject> SaveZone;
  /// The badges for no star to three.
  std::array<Picture, 4> levelType;
  Ref<Text> starCounter;
  LeaderboardDescriptor starsLeaderboard;
  Ref<Mask> UI_Mask;

  /// The numbers of the boss levels, which are drawn red if `Process` is set.
  std::vector<int> redButtonsNumber;
  bool Process = false;
  Picture BlueFG, BlueBG, RedFG, RedBG;

  /// The developer's jump to any level.
  Ref<Dropdown> levelSelector;

  /// The index of the last level.
  int allLevel = 0;
  /// The current level: at first the next one to play, then the one chosen last.
  int lastIndex = 0;
  /// All the stars of this map.
  int cnt = 0;

  /// Draws the map from the profile, after storing what the last level won.
  void Show();
  void refreshLevelType();

  void OnclickButtonLevel(int index);
  void nextLevel() { OnclickButtonLevel(lastIndex); }
  void OnClickExit();
  void playMainMenuAnimations();
  void ShipSelectorwindowsShow();
  void ShipSelectorwindowsHide();
  static void setUI_Mask(bool on);
  void scrollUp();
  void scrollDown();

  void DropdownValueChanged(Ref<Dropdown> dropdown);
  void goSelectedLevel();

 private:
  void OnLoaded() override;
  void OnEnable() override { Show(); }
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void TakeLastResult();
  void OpenReachedLevels();
  void CheckBossStage();
  void AllButtonToBlue();
  void LabelButtons();
  void ShowEndlessRewards();
  /// Opens the pre-level screen of `replayLevel` once more, for the replay of a result screen.
  void ReopenLevel();
  void dropLevelSelector();

  static bool IsAdventureUploadReady();
  void UpdateAdventureRank();

  bool firstStart = true;
  std::vector<std::string> dropOptions;
};

}  // namespace voidlark
