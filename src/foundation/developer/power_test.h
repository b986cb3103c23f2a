// For weighing guns against a boss in the scene "power_test".
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class MoveEnemy;
class Player;
class Text;

/// Shows the damage that the boss took in the last second, and what health it has left.
class powerTest : public Component {
 public:
  static void Describe(Type<powerTest>& type);

  Ref<MoveEnemy> boss;
  Ref<Text> printText;

 private:
  void Start() override;
  void findEnemy();
  void printDamage();

  float oldDamage = 0, actualDamage = 0;
};

/// The keys 1 and 2 raise and lower the ship's fire level; 0 resets it.
class PowerTestDebugKeys : public Component {
 private:
  void Start() override { Invoke(&PowerTestDebugKeys::FindPlayer, 0.1f); }
  void LateUpdate() override;
  void FindPlayer();

  Ref<Player> playerScript;
};

}  // namespace voidlark
