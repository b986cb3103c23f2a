#include "bench/barrage.h"
#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"

namespace voidlark::bench {
namespace {

class Target : public Component {
 public:
  int index = 0;

 private:
  void Update() override { object().SetPosition(EnemyPosition(index, Time::now())); }
};

// TODO: measure the ship's own bullet in its place, once there is one.
class StandInBullet : public Component {
 public:
  static inline int in_flight = 0;
  static inline int64_t hits = 0;

  void OnTriggerEnter(Collider& other) override {
    if (other.GetComponent<Target>()) ++hits;
    Pool::Return(object());
  }

 private:
  void OnEnable() override { ++in_flight; }
  void OnDisable() override { --in_flight; }
  void FixedUpdate() override { object().Translate(object().up() * kBulletSpeed * Time::delta()); }
};

template <class Outline>
Ref<Outline> MakeCollider(std::string_view layer) {
  const Ref<SceneObject> object = SceneObject::Create(layer);
  object->SetLayer(Layer::Named(layer));
  return object->AddComponent<Outline>();
}

class EngineBarrage : public Barrage {
 public:
  explicit EngineBarrage(int bullets) : bullets_(bullets) {
    engine_.registry().Add<Target, StandInBullet>();
    Content::Get().Provide("templates/stand_in", fmt::format("pooled: true\n"
                                                             "layer: playerBullet\n"
                                                             "Sprite: {{image: shots/bolt}}\n"
                                                             "CircleCollider: {{radius: {}}}\n"
                                                             "StandInBullet: {{}}\n",
                                                             kBulletRadius));
    bullet_ = LoadTemplate("stand_in");
    StandInBullet::hits = 0;

    for (int i = 0; i < kEnemyCount; ++i) {
      const Ref<CircleCollider> enemy = MakeCollider<CircleCollider>("enemy");
      enemy->radius = kEnemyRadius;
      enemy->object().AddComponent<Target>()->index = i;
    }
    const Ref<BoxCollider> wall = MakeCollider<BoxCollider>("destroyBox");
    wall->size = {10, 1};
    wall->offset = {0, kTopEdge + kBulletRadius + 0.5f};
  }

  void Frame() override {
    while (StandInBullet::in_flight < bullets_) Pool::Spawn(bullet_, {.position = Vec3(MuzzlePosition(), 0)});
    engine_.Frame();
  }
  int64_t hits() const override { return StandInBullet::hits; }

 private:
  Engine engine_{{}};
  const int bullets_;
  Ref<SceneObject> bullet_;
};

}  // namespace

std::unique_ptr<Barrage> MakeEngineBarrage(int bullets) { return std::make_unique<EngineBarrage>(bullets); }

}  // namespace voidlark::bench
