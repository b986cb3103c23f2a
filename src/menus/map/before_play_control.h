// The pre-level screen's small companions.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Animator;
class Text;

/// Switches between the boosters and the developer's panel of free coins.
class BeforePlayControl : public Component {
 public:
  static void Describe(Type<BeforePlayControl>& type);

  Ref<SceneObject> BeforePlayObj, ShopObj;
  Ref<Text> CoinText, CoinText1;

  void UpdateCoinTxt();
  void BP_ShowShop();
  void BP_ShowBeforePanel();

  void Buy1_5000Coins() { GiveCoins(5000); }
  void Buy2_12000Coins() { GiveCoins(12000); }
  void Buy3_30000Coins() { GiveCoins(30000); }
  void Buy4_60000Coins() { GiveCoins(60000); }
  void Buy5_130000Coins() { GiveCoins(130000); }
  void Buy6_350000Coins() { GiveCoins(350000); }

 private:
  void Awake() override { UpdateCoinTxt(); }
  /// Only with the cheat switch on.
  void GiveCoins(int amount);
};

/// Sets an animator of the screen running.
class BeforePlayAnimation1 : public Component {
 public:
  static void Describe(Type<BeforePlayAnimation1>& type);

  /// Its own object's, unless one is authored.
  Ref<Animator> BeforeStartAnimator;

  void Show();
  void Hide();

 private:
  void Start() override;
};

}  // namespace voidlark
