#include "platform/patterns/pattern_bullet_pool.h"

#include "platform/patterns/pattern_bullet.h"
#include "platform/scene/pool.h"

namespace voidlark {

Ref<PatternBullet> PatternBulletPool::Take(Ref<SceneObject> original, Vec3 position) {
  while (true) {
    const Ref<SceneObject> copy = Pool::Spawn(original, {.position = position});
    Ref<PatternBullet> bullet = copy->GetComponent<PatternBullet>();
    if (!bullet) bullet = copy->AddComponent<PatternBullet>();
    // Its child may have been destroyed after it went back. A new copy lacks nothing, which ends the loop.
    if (copy->child_count() < original->child_count()) {
      DestroyImmediate(copy);
      continue;
    }
    bullet->SetEnabled(true);
    bullet->SetActive(true);
    return bullet;
  }
}

void PatternBulletPool::Release(PatternBullet& bullet) {
  if (!bullet.intact()) Pool::Disown(bullet.object());
  bullet.SetActive(false);
  Pool::Return(bullet.object());
}

void PatternBulletPool::ReleaseAll() {
  for (const Ref<PatternBullet> bullet : FindAllOfType<PatternBullet>()) {
    if (bullet) Release(*bullet);
  }
}

}  // namespace voidlark
