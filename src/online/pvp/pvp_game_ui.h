// The display of a duel: a panel for each pilot and team, the match clock, and the way out for a fallen team player.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class FadeGroup;
class Image;
class Text;

/// One pilot's panel.
class PvpUserWidget : public Component {
 public:
  static void Describe(Type<PvpUserWidget>& type);

  Ref<Text> waveText, timeText, nameText;
  Ref<Image> shipIcon;
  std::vector<Ref<SceneObject>> lifeObjects;
  /// The first also marks the leader; the second takes the place of the name.
  Ref<SceneObject> victoryObject, defeatObject;

  void Initialize(const std::string& name, int lives, int shipIndex);
  void ShowWave(int wave);
  void ShowTime(float seconds);
  void ShowShipIcon(int shipIndex);
  void ShowLives(int lives);
  void ShowResult(bool victory);
  void MarkLeader() { victoryObject->SetActive(true); }
  void UnmarkLeader() { victoryObject->SetActive(false); }

 private:
  void ShowDefeat(bool defeated);
};

class PvpTeamWidget : public Component {
 public:
  static void Describe(Type<PvpTeamWidget>& type);

  Ref<Text> waveText;

  void ShowWave(int wave);
};

class PvpGameUI : public Component {
 public:
  static void Describe(Type<PvpGameUI>& type);

  static inline Ref<PvpGameUI> Instance;

  Ref<SceneObject> leftPlayerArea, rightPlayerArea;
  // Templates.
  Ref<PvpUserWidget> leftSingleLifeWidget, leftMultiLifeWidget, rightSingleLifeWidget, rightMultiLifeWidget;
  Ref<PvpTeamWidget> teamWidget;

  Ref<FadeGroup> timeArea;
  Ref<Text> timeText;
  Ref<SceneObject> leaveButton, leavePopup;

  /// Team 1 goes left and team 2 right; pilots without a team take the sides in turn.
  Ref<PvpUserWidget> CreateUserWidget(const std::string& name, int lives, int shipIndex, int team = 0);
  Ref<PvpTeamWidget> CreateTeamWidget(int team);
  /// The first call brings the match clock in.
  void ShowTime(float seconds);

  void OnPlayerDead();
  void ShowLeavePopup() { ShowLeave(false, true); }
  void LeaveCancel() { ShowLeave(true, false); }
  void LeaveConfirm();

 private:
  void Awake() override;
  void Update() override;

  Routine ActivateTimeDisplay();
  void ShowLeave(bool button, bool popup);

  std::vector<Ref<PvpUserWidget>> widgets;
};

}  // namespace voidlark
