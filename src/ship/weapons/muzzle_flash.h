#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Weapon;

/// Lights each muzzle of the weapon on its object for a moment after every shot.
class MuzzleFlash : public Component {
 public:
  static void Describe(Type<MuzzleFlash>& type);

  /// The template of one light.
  Ref<SceneObject> flash;
  float seconds = 0.07f;

 private:
  void Awake() override;
  /// Makes the lights of the fullest volley while the level loads, rather than in the frame of the first.
  void Start() override;
  void LateUpdate() override;
  void Light(Weapon& weapon);
  void AddLights(size_t count);

  std::vector<Ref<SceneObject>> lights_;
  float seconds_left_ = 0;
};

}  // namespace voidlark
