/*
 * Draws the duel's panels, clock and exit, and holds no match state of its own beyond the list of
 * panels. CreateUserWidget copies a template to the proper side and fills it; the caller keeps the
 * returned panel and pushes new values into it. ShowTime is meant for repeated calls and brings
 * the clock in by itself. A fallen team pilot goes from the leave button to the popup, and from
 * there to defeat or back to the button.
 */
#include "online/pvp/pvp_game_ui.h"

#include "online/pvp/level_manager_multiplayer.h"
#include "platform/animation/tween.h"
#include "platform/core/lists.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"
#include "play/game_manager_behavior.h"

namespace voidlark {
namespace {

constexpr float timeFlashInterval = 0.25f;
constexpr float timeFlashStartScale = 2;

// Two digits are all there is room for: 7 prints "07", 130 prints "99" and -1 prints "00".
void PrintTwoDigits(Ref<Text> label, int number) { PrintTo(label, "{:02}", std::clamp(number, 0, 99)); }

}  // namespace

void PvpUserWidget::Describe(Type<PvpUserWidget>& type) {
  type.Field("waveText", &PvpUserWidget::waveText).Required();
  type.Field("timeText", &PvpUserWidget::timeText).Required();
  type.Field("nameText", &PvpUserWidget::nameText).Required();
  type.Field("shipIcon", &PvpUserWidget::shipIcon).Required();
  type.Field("lifeObjects", &PvpUserWidget::lifeObjects);
  type.Field("victoryObject", &PvpUserWidget::victoryObject).Required();
  type.Field("defeatObject", &PvpUserWidget::defeatObject).Required();
}

void PvpUserWidget::Initialize(const std::string& name, int lives, int shipIndex) {
  ShowWave(1);
  ShowTime(0);
  nameText->rich = false;
  nameText->text = name;
  ShowShipIcon(shipIndex);
  // Last, because a pilot who starts without lives has the name replaced by the defeat mark.
  ShowLives(lives);
}

void PvpUserWidget::ShowWave(int wave) { PrintTwoDigits(waveText, wave); }

void PvpUserWidget::ShowTime(float seconds) { PrintTwoDigits(timeText, FloorToInt(seconds)); }

void PvpUserWidget::ShowShipIcon(int shipIndex) {
  shipIcon->image = ItemOrEmpty(GameManagerBehavior::Instance->ships, shipIndex);
}

// With three objects and two lives, the first two light up; lives beyond the number of objects
// simply light all. Reaching zero marks the defeat, but a later positive count does not take the
// mark back; ShowResult(true) does.
void PvpUserWidget::ShowLives(int lives) {
  for (int i = 0; i < std::ssize(lifeObjects); ++i) lifeObjects[i]->SetActive(i < lives);
  if (lives <= 0) ShowDefeat(true);
}

// Victory shares its object with the leader's mark, so a defeat also clears that mark, and a
// victory brings back a hidden name.
void PvpUserWidget::ShowResult(bool victory) {
  victoryObject->SetActive(victory);
  ShowDefeat(!victory);
}

void PvpUserWidget::ShowDefeat(bool defeated) {
  nameText->object().SetActive(!defeated);
  defeatObject->SetActive(defeated);
}

void PvpTeamWidget::Describe(Type<PvpTeamWidget>& type) { type.Field("waveText", &PvpTeamWidget::waveText).Required(); }

void PvpTeamWidget::ShowWave(int wave) { PrintTwoDigits(waveText, wave); }

void PvpGameUI::Describe(Type<PvpGameUI>& type) {
  type.Field("leftPlayerArea", &PvpGameUI::leftPlayerArea).Required();
  type.Field("rightPlayerArea", &PvpGameUI::rightPlayerArea).Required();
  type.Field("leftSingleLifeWidget", &PvpGameUI::leftSingleLifeWidget).Required();
  type.Field("leftMultiLifeWidget", &PvpGameUI::leftMultiLifeWidget).Required();
  type.Field("rightSingleLifeWidget", &PvpGameUI::rightSingleLifeWidget).Required();
  type.Field("rightMultiLifeWidget", &PvpGameUI::rightMultiLifeWidget).Required();
  type.Field("teamWidget", &PvpGameUI::teamWidget).Required();
  type.Field("timeArea", &PvpGameUI::timeArea).Required();
  type.Field("timeText", &PvpGameUI::timeText).Required();
  type.Field("leaveButton", &PvpGameUI::leaveButton).Required();
  type.Field("leavePopup", &PvpGameUI::leavePopup).Required();
  type.Method("ShowLeavePopup", &PvpGameUI::ShowLeavePopup);
  type.Method("LeaveConfirm", &PvpGameUI::LeaveConfirm);
  type.Method("LeaveCancel", &PvpGameUI::LeaveCancel);
}

void PvpGameUI::Awake() {
  Instance = this;
  // The clock's inactive state is what tells ShowTime that it has not been brought in yet.
  timeArea->object().SetActive(false);
  ShowLeave(false, false);
}

void PvpGameUI::Update() {
  // Repeated every frame, so that a button or popup opened after the end disappears again.
  if (GameManagerBehavior::Instance->gameOver) ShowLeave(false, false);
}

Ref<PvpUserWidget> PvpGameUI::CreateUserWidget(const std::string& name, int lives, int shipIndex, int team) {
  // Without teams the number of existing panels decides: the first and third go left, the second
  // and fourth right.
  const bool left = team == 0 ? widgets.size() % 2 == 0 : team == 1;
  const Ref<PvpUserWidget> single = left ? leftSingleLifeWidget : rightSingleLifeWidget;
  const Ref<PvpUserWidget> multi = left ? leftMultiLifeWidget : rightMultiLifeWidget;
  const Ref<PvpUserWidget> widget =
      Instantiate(lives < 2 ? single : multi, {.parent = left ? leftPlayerArea : rightPlayerArea});
  widget->Initialize(name, lives, shipIndex);
  // Every other panel of a free-for-all is on the left, with the player's, yet a rival all the same: its wave number
  // takes the rivals' colour, so that no one takes it for a wingmate.
  if (team == 0 && left && !widgets.empty()) widget->waveText->color = rightMultiLifeWidget->waveText->color;
  return widgets.emplace_back(widget);
}

Ref<PvpTeamWidget> PvpGameUI::CreateTeamWidget(int team) {
  return Instantiate(teamWidget, {.parent = team == 1 ? leftPlayerArea : rightPlayerArea});
}

void PvpGameUI::ShowTime(float seconds) {
  // The routine activates the area before its first wait, so the next call finds it active and
  // starts no second animation.
  if (!timeArea->object().active_self()) StartRoutine(ActivateTimeDisplay());
  PrintTwoDigits(timeText, FloorToInt(seconds));
}

Routine PvpGameUI::ActivateTimeDisplay() {
  timeArea->object().SetActive(true);
  // As t goes from 0 to 1 the clock fades in and shrinks from double size; halfway, alpha is 0.5
  // and scale 1.5.
  co_await Tween(timeFlashInterval, [this](float t) {
    timeArea->alpha = t;
    timeArea->object().SetLocalScale(Vec2(Lerp(timeFlashStartScale, 1, t)));
  });
}

void PvpGameUI::OnPlayerDead() {
  Log::Info("pvpvp: player is dead");
  // Only in a team can the match go on for the fallen player's side, so only there is leaving
  // offered.
  if (!HasTeams(LevelManagerMultiplayer::GameMode)) return;
  ShowLeave(true, false);
  Log::Info("pvpvp: 2v2");
}

void PvpGameUI::LeaveConfirm() {
  ShowLeave(false, false);
  GameManagerBehavior::Instance->publicWaitDefeat();
}

// Sets both at once so that button and popup replace each other; no caller asks for both.
void PvpGameUI::ShowLeave(bool button, bool popup) {
  leaveButton->SetActive(button);
  leavePopup->SetActive(popup);
}

}  // namespace voidlark
