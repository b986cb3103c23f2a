/*
 * Plays the barrage with plain arrays and a Box2D tree, without engine objects. A frame advances
 * the clock, places the enemies by it and runs the physics steps that have fallen due. A step
 * moves the enemies' boxes in the tree before it tests the bullets against them.
 */
#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <vector>

#include "bench/barrage.h"
#include "platform/scene/time.h"

namespace voidlark::bench {
namespace {

b2AABB BoxAround(Vec2 center, float radius) {
  return {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
}

class BareBarrage : public Barrage {
 public:
  explicit BareBarrage(int bullets) : bullets_(bullets) {
    for (Vec2& bullet : bullets_) bullet = MuzzlePosition();
    // The tree keeps a pointer to each enemy, so the barrage must not be copied or moved.
    for (Enemy& enemy : enemies_) enemy.proxy = tree_.CreateProxy(BoxAround({}, kEnemyRadius), &enemy);
  }

  void Frame() override {
    seconds_ += Time::kFrameSeconds;
    for (int i = 0; i < kEnemyCount; ++i) enemies_[i].position = EnemyPosition(i, static_cast<float>(seconds_));
    // Steps lag behind frames, so some frames run none.
    for (; stepped_ + Time::kFixedStepSeconds <= seconds_; stepped_ += Time::kFixedStepSeconds) Step();
  }
  int64_t hits() const override { return hits_; }

 private:
  struct Enemy {
    Vec2 position;
    int proxy;
  };

  struct HitTest {
    const b2DynamicTree& tree;
    Vec2 bullet;
    bool hit = false;

    bool QueryCallback(int proxy) {
      const Vec2 gap = static_cast<Enemy*>(tree.GetUserData(proxy))->position - bullet;
      // The tree reports boxes, which it keeps a little larger than asked, so the circles are
      // compared here: squared distance against 0.2 * 0.2 = 0.04.
      hit |= glm::dot(gap, gap) <= (kEnemyRadius + kBulletRadius) * (kEnemyRadius + kBulletRadius);
      return true;
    }
  };

  void Step() {
    for (const Enemy& enemy : enemies_) tree_.MoveProxy(enemy.proxy, BoxAround(enemy.position, kEnemyRadius), {0, 0});
    for (Vec2& bullet : bullets_) {
      bullet.y += kBulletSpeed * Time::kFixedStepSeconds;
      HitTest test{tree_, bullet};
      tree_.Query(&test, BoxAround(bullet, kBulletRadius));
      // A bullet that touches two enemies in a step still counts as one hit.
      hits_ += test.hit;
      if (test.hit || bullet.y > kTopEdge) bullet = MuzzlePosition();
    }
  }

  b2DynamicTree tree_;
  std::array<Enemy, kEnemyCount> enemies_;
  std::vector<Vec2> bullets_;
  double seconds_ = 0, stepped_ = 0;
  int64_t hits_ = 0;
};

}  // namespace

std::unique_ptr<Barrage> MakeBareBarrage(int bullets) { return std::make_unique<BareBarrage>(bullets); }

}  // namespace voidlark::bench
