// Effects that end by themselves. Each does so again when its object comes back from the pool.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Particles;

/// Removes its object after a time. Code that adds one may set its fields until the next frame.
class ObjectDestory : public Component {
 public:
  static void Describe(Type<ObjectDestory>& type);

  /// Seconds.
  float timer = 0;
  bool isPoolObject = false;

 private:
  void OnEnable() override { age_ = 0; }
  void Update() override;

  float age_ = 0;
};

/// Plays its object's particles; when they are over, spawns the follow-up effects and returns the object to the pool.
class DesTroyParticle : public Component {
 public:
  static void Describe(Type<DesTroyParticle>& type);

  /// Templates, and a place in the world for each.
  std::vector<Ref<SceneObject>> particle;
  std::vector<Vec3> place;

  void Destroy();

 private:
  void OnEnable() override;
  void Update() override;

  Ref<Particles> p;
};

/// Lets an animation end a collected coin's effect.
class CoinCollectDestroy : public Component {
 public:
  static void Describe(Type<CoinCollectDestroy>& type) { type.Method("Destroy", &CoinCollectDestroy::Destroy); }

  void Destroy();
};

}  // namespace voidlark
