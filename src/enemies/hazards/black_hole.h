// A black hole, and the meteors that spiral out of it.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// Circles the middle of the screen, wherever its hole is, farther out in every frame.
class EN_BlackHole_meteorSetting : public Component {
 public:
  static void Describe(Type<EN_BlackHole_meteorSetting>& type);

  /// What moves.
  Ref<SceneObject> MeteorObject;
  Ref<SceneObject> dieVfxPrefab;
  /// Its angle, in radians.
  float timeCounter = 0;
  bool tailEnabled = false;
  float tailActivationDelay = 0;
  Ref<SceneObject> tailGameObject;

  /// The hole sets these.
  float speed = 0, expansionSpeed = 0, lifeTime = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void TailActive() { SetActiveIfPresent(tailGameObject, true); }
  void DestroyMeteor();

  float radius_ = 0;
};

struct EN_BH_Rocks {
  static void Describe(Type<EN_BH_Rocks>& type);

  Ref<EN_BlackHole_meteorSetting> MeteorGameObject;
  /// Radians a second, counter-clockwise.
  float speed = 1;
  /// Seconds after the one before.
  float startDelay = 0;
};

/// Releases its meteors one by one, closes, and is gone once the last of them is.
class EN_BlackHole_Manager : public Component {
 public:
  static void Describe(Type<EN_BlackHole_Manager>& type);

  std::vector<EN_BH_Rocks> lista;
  /// Its animator closes the hole on "SpiralCloser". Without one it stays for good.
  Ref<SceneObject> SpiralCenter;
  float dropStartDelay = 0;
  /// Thousandths of a unit a frame.
  float expansionSpeed = 10;
  /// Seconds, of the hole and of each meteor.
  float lifeTime = 0;

 private:
  void Awake() override;
  void Start() override;
  Routine StartDropMeteors();
  void ClosePortal();

  float delaySum = 0;
};

}  // namespace voidlark
