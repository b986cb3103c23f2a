/*
 * Switches the pictures and colliders of pattern bullets, and runs bombs that release a hidden
 * child in flight. A PatternTimeBombBullet starts two independent timers on each launch, one to
 * show the child and one to return the whole bullet to the pool. It also asks a PatternBullet on
 * the same object, if there is one, whether it is still intact.
 */
#include "enemies/shots/pattern_bullets.h"

#include "enemies/bosses/boss_skills.h"
#include "platform/core/random.h"
#include "platform/patterns/pattern_shot.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"

namespace voidlark {

void PatternBulletSprite2d::Describe(Type<PatternBulletSprite2d>& type) {
  type.Extends<PatternBullet>();
  type.Field("m_collider2ds", &PatternBulletSprite2d::m_collider2ds);
  type.Field("m_spriteRenderers", &PatternBulletSprite2d::m_spriteRenderers);
  type.Field("sortingOrderOverride", &PatternBulletSprite2d::sortingOrderOverride);
  type.Field("isBoss", &PatternBulletSprite2d::isBoss);
  type.Field("lifeTimeLeft", &PatternBulletSprite2d::lifeTimeLeft);
}

void PatternBulletSprite2d::OnEnable() {
  PatternBullet::OnEnable();
  // After the base's OnEnable, so that this value is the one that stands.
  if (isBoss) lifeTime = lifeTimeLeft;
}

void PatternBulletSprite2d::SetActive(bool active) {
  m_isActive = active;
  // A continue clears the field by deactivating whatever hurts.
  if (active && object().child_count() > 0) object().child(0)->SetActive(true);
  for (const Ref<Collider> collider : m_collider2ds) {
    // References to colliders outside this bullet are skipped, so it never switches another
    // object's parts.
    if (collider && collider->object().IsWithin(object())) collider->SetEnabled(active);
  }
  for (const Ref<Sprite> sprite : m_spriteRenderers) {
    if (!sprite || !sprite->object().IsWithin(object())) continue;
    sprite->SetEnabled(active);
    if (sortingOrderOverride) sprite->order = layerOrder;
  }
}

void PatternTimeBombBullet::Describe(Type<PatternTimeBombBullet>& type) {
  type.Field("bullet", &PatternTimeBombBullet::bullet).Required();
  type.Field("detonationTime", &PatternTimeBombBullet::detonationTime);
  type.Field("random", &PatternTimeBombBullet::random);
  type.Field("min", &PatternTimeBombBullet::min);
  type.Field("max", &PatternTimeBombBullet::max);
  type.Field("lifeTimeLeft", &PatternTimeBombBullet::lifeTimeLeft);
}

void PatternTimeBombBullet::OnEnable() {
  // A reused bomb may still show the child from its last flight.
  SetActiveIfPresent(bullet, false);
  StartRoutine(Detonate());
  StartRoutine(Expire());
}

Routine PatternTimeBombBullet::Detonate() {
  co_await Seconds(random ? Random::Range(min, max) : detonationTime);
  // A bomb that was cleared away or frozen does not go off.
  const Ref<PatternBullet> carrier = GetComponent<PatternBullet>();
  // Without a PatternBullet beside it, only a missing child stops the bomb. With one, the object
  // needs a first child.
  if (!bullet || (carrier && !(carrier->intact() && object().child(0)->active_self()))) co_return;
  // The child is still hidden here, so inactive shots must be included. Their speed is set before
  // it is shown.
  for (const auto shot : bullet->GetComponentsInChildren<PatternShot>(Include::Inactive))
    shot->speedScale = BossBulletSpeedFactor();
  bullet->SetActive(true);
}

Routine PatternTimeBombBullet::Expire() {
  // Counted from the launch: detonation at 1 second with a lifetime of 1.5 leaves the child half a
  // second.
  co_await Seconds(lifeTimeLeft);
  Pool::Return(object());
}

}  // namespace voidlark
