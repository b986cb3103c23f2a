#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class CircleCollider;

struct BombData {
  float Damage = 0;
  float Radius = 0;
};

/// A blast that lasts a second: it takes on the size of its radius and hands its damage to the main bullets under it.
/// Set both right after making it.
class bombBullet : public Component {
 public:
  static void Describe(Type<bombBullet>& type);

  float damage = 1;
  float radius = 0.5f;

  void SetData(const BombData& data) { damage = data.Damage, radius = data.Radius; }

 private:
  void Start() override;
};

/// The front of a blast: a circle that grows to its radius. The ship cannot be touched while one is shown.
class colliderAnimation : public Component {
 public:
  static void Describe(Type<colliderAnimation>& type);

  float radius = 0;
  Ref<CircleCollider> collider;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  float animatedRadius = 0;
};

}  // namespace voidlark
