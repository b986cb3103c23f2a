// The bullets that patterns fire for bosses and enemies.
#pragma once

#include "platform/patterns/pattern_bullet.h"

namespace voidlark {

class Collider;
class Sprite;

/// Carries a child with the picture, the collider and a `BulletEnemy` that has `dontMove`.
class PatternBulletSprite2d : public PatternBullet {
 public:
  static void Describe(Type<PatternBulletSprite2d>& type);

  std::vector<Ref<Collider>> m_collider2ds;
  std::vector<Ref<Sprite>> m_spriteRenderers;
  /// Draws the pictures at `layerOrder`.
  bool sortingOrderOverride = false;
  /// Each flight ends after `lifeTimeLeft` seconds.
  bool isBoss = false;
  float lifeTimeLeft = 1;

  bool isActive() const override { return m_isActive; }
  void SetActive(bool active) override;

 private:
  void OnEnable() override;

  bool m_isActive = false;
};

/// A pattern bullet that shows its child `bullet`, usually an emitter, some time into each flight.
class PatternTimeBombBullet : public Component {
 public:
  static void Describe(Type<PatternTimeBombBullet>& type);

  Ref<SceneObject> bullet;
  float detonationTime = 0;
  /// Between `min` and `max` instead.
  bool random = false;
  float min = 0, max = 0;
  /// Seconds from the launch to its end.
  float lifeTimeLeft = 1.5f;

 private:
  void OnEnable() override;
  Routine Detonate();
  Routine Expire();
};

}  // namespace voidlark
