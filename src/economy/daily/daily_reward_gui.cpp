/*
 * Opens and paints the calendar panel, and closes it again from the popup that follows a collected
 * reward. Activating the panel runs OnEnable, which gives each day its look from the manager's
 * index, so the days are brought up to date at each opening.
 */
#include "economy/daily/daily_reward_gui.h"

#include "economy/daily/daily_reward_controll.h"
#include "economy/daily/daily_reward_manager.h"
#include "foundation/utilities.h"
#include "menus/popups/menu_panel_animation.h"
#include "menus/setup.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace voidlark {

void DailyRewardGUI::Describe(Type<DailyRewardGUI>& type) {
  type.Field("rewardButtons", &DailyRewardGUI::rewardButtons).Required();
  type.Method("Open", &DailyRewardGUI::Open);
}

void DailyRewardGUI::Open() {
  if (!DailyRewardManager::IsInitialized() || object().active_self()) return;
  // Both the present and the previous state are tested, so a call during a change to or from the
  // home screen does nothing.
  if (!GameStateIs(GameState::HomeScene) || !PreGameStateIs(GameState::HomeScene)) return;
  Log::Info("Open Daily reward!");
  setup::instance->OnOpenDailyRewardPanel();
  object().SetActive(true);
}

void DailyRewardGUI::UpdateGUI() {
  // The index wraps after 28 days. With 30 rewards collected it is 2: the first two days show as
  // collected, the third is next and the rest are still to come.
  const int next = DailyRewardManager::NextRewardIndex();
  for (int day = 0; day < std::ssize(rewardButtons); ++day) {
    if (day < next) rewardButtons[day]->SetCollected();
    if (day == next) rewardButtons[day]->SetNextCollectable();
    if (day > next) rewardButtons[day]->SetNotCollected();
  }
}

void moveButton::Describe(Type<moveButton>& type) {
  type.Field("animator", &moveButton::animator).Required();
  type.Field("buttonDay", &moveButton::buttonDay).Required();
  type.Field("buttonIcon", &moveButton::buttonIcon).Required();
  type.Field("buttonValue", &moveButton::buttonValue).Required();
  type.Method("OnClick", &moveButton::OnClick);
}

void moveButton::OnClick() {
  animator->Close();
  setup& menu = *setup::instance;
  menu.exitDailyReward();
  // The home screen makes its entrance again.
  menu.disableMainMenuUI();
  menu.enableMainMenuUI();
}

void DailyRewardTimeDisplay::Update() {
  GetComponent<Text>()->text =
      DailyRewardManager::IsInitialized() ? Utilities::FormatTime(DailyRewardManager::NextCollectTimeLeft()) : "";
}

}  // namespace voidlark
