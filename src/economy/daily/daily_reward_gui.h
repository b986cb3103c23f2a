// The calendar's panel, its countdown, and the popup that shows what was collected.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class dailyRewardControll;
class Image;
class MenuPanelAnimation;
class Text;

/// The panel of the 28 days. While one is ready it cannot be left without collecting.
class DailyRewardGUI : public Component {
 public:
  static inline Ref<DailyRewardGUI> Instance;

  static void Describe(Type<DailyRewardGUI>& type);

  std::vector<Ref<dailyRewardControll>> rewardButtons;

  void Initialize() { Instance = this; }
  /// Only on the home screen.
  void Open();
  void UpdateGUI();

 private:
  void OnEnable() override { UpdateGUI(); }
};

/// Shows the reward just collected. Its button closes the calendar.
class moveButton : public Component {
 public:
  static void Describe(Type<moveButton>& type);

  Ref<MenuPanelAnimation> animator;
  Ref<Text> buttonDay, buttonValue;
  Ref<Image> buttonIcon;

  void OnClick();
};

/// Counts its object's label down to the next reward.
class DailyRewardTimeDisplay : public Component {
 private:
  void Update() override;
};

}  // namespace voidlark
