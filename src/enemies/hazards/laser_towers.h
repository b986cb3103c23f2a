// The beam hazards: a beam that warns before it burns, a head that turns one, and a pair of those that take turns.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// Blinks harmlessly, then burns. Its object's animator shows the warning, on the triggers "StartBlinking",
/// "StopBlinking" and "Off".
class EN_Beam_Flicker : public Component {
 public:
  static void Describe(Type<EN_Beam_Flicker>& type);

  /// Shown and enabled while it burns.
  std::vector<Ref<SceneObject>> beam_list;
  std::vector<Ref<Collider>> collider_list;
  float blinkAnimationSpeed = 1;
  /// Seconds of warning, and of warning and burning together.
  float blinkingLenght = 1, lifeTime = 2;

  void StartFlicking();

 private:
  void Awake() override { SetBeam(false); }
  Routine Flicker();
  void SetBeam(bool on);
  void Trigger(std::string_view name);
};

/// Turns its object while the beam on it warns and burns.
class EN_Laser_Head : public Component {
 public:
  static void Describe(Type<EN_Laser_Head>& type);

  struct Turn {
    static void Describe(Type<Turn>& type);

    /// Seconds before it begins, and how long it lasts.
    float startDelay = 0, rotateTime = 2;
    /// Tens of degrees a second.
    float rotateSpeed = 1;
    /// Clockwise.
    bool rightDir = false;

    float seconds() const { return startDelay + rotateTime; }
  };
  Turn turn;

  void StartLaser();

 private:
  void Update() override;
  Routine Sweep();

  bool isWork = false;
};

/// Places two towers and fires them one after the other.
class EN_Laser_Tower_Manager : public Component {
 public:
  static void Describe(Type<EN_Laser_Tower_Manager>& type);

  Ref<EN_Laser_Head> FirstTower, SecondTower;
  EN_Laser_Head::Turn FT_turn, ST_turn;
  /// In the world; `randomPosition` draws them instead.
  Vec3 FT_position{}, ST_position{};
  bool randomPosition = false;
  float StartDelay = 0, DelayBetweenTwoMoves = 0;
  /// Passes after the first.
  int loop = 0;
  /// Marks the two places for a moment before the towers appear.
  bool forcastWarningEnabled = false;
  Ref<SceneObject> forcastWarningPrefab;

 private:
  void Awake() override { ShowTowers(false); }
  void Start() override;
  void TowerPlacement(EN_Laser_Head& tower, Vec3 position);
  Routine Fire();
  void ShowTowers(bool shown);
};

}  // namespace voidlark
