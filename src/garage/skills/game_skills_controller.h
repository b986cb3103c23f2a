#pragma once

#include <array>
#include <string>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Image;
class PrizeWheel;
class Text;

/// One skill as the screen presents it.
struct skill {
  static void Describe(Type<skill>& type);

  std::string name;
  Picture icon;
  std::string desccription;
  /// A copy of the stored index, 0..11.
  int level = 0;
};

/// The skill screen. A spin, for coins, raises whichever skill the wheel stops on; diamonds raise the one selected.
class gameSkillsController : public Component {
 public:
  static void Describe(Type<gameSkillsController>& type);

  static constexpr int kSkillCount = 12;
  template <class T>
  using Twelve = std::array<T, kSkillCount>;

  /// Empty while the screen is closed.
  static inline Ref<gameSkillsController> instance;

  Twelve<skill> skills;
  /// By skill; a text among its children shows the level.
  Twelve<Ref<SceneObject>> skillButtons;
  /// By slot of the wheel: where the marker goes as the slot passes, and the skill that the slot raises.
  Twelve<Ref<SceneObject>> colliderButtons;
  Twelve<int> wheelButtons{};
  Ref<SceneObject> selector;
  Ref<Text> skillName_print, skillDesc_print, spinButton_print, upgradeButton_print, inActiveUpgradeButton_print;
  Ref<Image> skillIcon;
  Ref<Button> spinButton;
  Ref<SceneObject> upgradeButton, inActiveUpgradeButton, maxButton, backButton;
  Ref<PrizeWheel> wheel;

  int selectedSkill = 0;
  /// In diamonds, of the selected skill's next level; 0 at the maximum.
  int price = 0;

  /// Paid spins so far; each makes the next one dearer.
  static int SpinCount();
  static int SpinPrice();
  /// The stored index; 0 for no skill.
  static int getSkillLevel(int val);

  void SpinWheel();
  void buySkill();
  void setSkill(int val);
  /// Raises the skill of that slot and shows it. The screen may be closed.
  void setSkillEndWhill(int slot);
  void setActualBox(int slot);
  /// Brings the spin button back in a moment.
  void showButton();
  // For a refused tap: which balance is short.
  void checkSpinPrice();
  void checkSkillPrice();

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void Raise(int skill_index);
  void refreshSkillData();
  void UpdateScreen();
  void diamondCheck();
  void enableSpinButton();
  void MoveMarker(const SceneObject& place);
};

}  // namespace voidlark
