// What the skill wheel's slots do as they pass and when they win.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class gameSkillsController;
class PrizeWheel;
class Text;

/// Pays a slot's prize and raises its skill, whether or not the screen is still open. Content binds slot n - 1 to
/// `gameSkill_Result<n>`.
class SkillWheelResults : public Component {
 public:
  static void Describe(Type<SkillWheelResults>& type);

  /// The last spin has its result.
  static inline bool spinEnd = false;

  Ref<gameSkillsController> screen;
  Ref<PrizeWheel> spinWheel;
  /// In the prize window: the skill's name, and the slot's entry of `prizeNames`.
  Ref<Text> winTitle, winDescription;
  std::vector<std::string> prizeNames;

  void Pay(int slot);

 private:
  void OnEnable() override { spinEnd = false; }

  template <int kNumber>
  void gameSkill_Result() {
    Pay(kNumber - 1);
  }
};

/// On a slot: ticks and moves the screen's marker as the pointer leaves it.
class wheelCollider : public Component {
 public:
  static void Describe(Type<wheelCollider>& type);

  /// The slot's index.
  int colliderEllement = 0;
  /// Seconds after it appears in which it keeps quiet.
  float timer = 1;

  void OnPassed();

 private:
  void OnEnable() override { quiet_until_ = Time::now() + timer; }

  float quiet_until_ = 0;
};

}  // namespace voidlark
