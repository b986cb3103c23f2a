// The bars at the top of the screen that show a boss's health. A bar's object is tagged "heathboss".
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Image;
class MoveEnemy;
class Slider;

/// What the three kinds share: a slider that turns orange at a third and red at a fifth.
class BossBar : public Component {
 public:
  static void Describe(Type<BossBar>& type);

  float maxHealth = 0;
  float currentHealth = 0;
  Ref<Slider> HpSlider;
  Ref<Image> HpBar;

 protected:
  /// Fills the bar with that boss's health. With `recheck` it does so again once the mode has scaled the boss.
  void Fill(Ref<MoveEnemy> boss, bool recheck);
  void UpdateHP_Bar();

 private:
  void CheckHP();
};

/// The bar to which a boss reports its health.
class HealthBar : public BossBar {
 public:
  static inline Ref<HealthBar> instance;

 private:
  void Start() override;
  void FixedUpdate() override;
};

/// The bar that reads its boss's health itself.
class HealthBarDroneVer : public BossBar {
  void Start() override;
  void FixedUpdate() override;

  Ref<MoveEnemy> boss;
};

/// On each of two bosses: drives the scene's "LeftHealthBar" or "RightHealthBar".
class TwinBossHealthBar : public BossBar {
 public:
  static void Describe(Type<TwinBossHealthBar>& type);

  bool leftShip = false, rightShip = false;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
};

/// Removes the twins' bars when both are gone.
class TwinHealthBarDestroy : public Component {
  void Update() override;
};

/// On a boss: puts its bar on the screen as it appears, unless its twin has.
class BossBarMaker : public Component {
 public:
  static void Describe(Type<BossBarMaker>& type) { type.Field("bar", &BossBarMaker::bar).Required(); }

  Ref<SceneObject> bar;

 private:
  void Awake() override;
};

}  // namespace voidlark
