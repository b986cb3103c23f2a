#include "app/components.h"
#include "bench/barrage.h"
#include "enemies/move_enemy.h"
#include "platform/content/content.h"
#include "platform/content/registry.h"
#include "platform/engine.h"
#include "platform/scene/pool.h"
#include "platform/scene/scenes.h"
#include "ship/projectiles/bullet_behavior.h"

namespace voidlark::bench {
namespace {

/// Moves an enemy as the bare array's are moved, and counts its hits.
class Sway : public Component {
 public:
  static void Describe(Type<Sway>& type) { type.Field("index", &Sway::index); }

  static inline int64_t hits = 0;
  int index = 0;

 private:
  void Start() override {
    GetComponent<MoveEnemy>()->OnDamage.Subscribe(this, [](Ref<MoveEnemy>) { ++hits; });
  }
  void Update() override { object().SetPosition(EnemyPosition(index, Time::now())); }
};

class Tally : public Component {
 public:
  static inline int in_flight = 0;

 private:
  void OnEnable() override { ++in_flight; }
  void OnDisable() override { --in_flight; }
};

// The Lark's bolts against needlers that never die, with all their sparks, flinches and flapping wings.
constexpr const char* kBullet = "{{from: ship/shots/bolt, CircleCollider: {{radius: {}}}, Tally: {{}}}}";
constexpr const char* kScene = R"(
objects:
  - {{name: GameManager, GameManagerBehavior: {{enabled: false}}}}
  - {{name: Boundary, from: play/boundary}}
  - repeat: {{count: {}, as: i}}
    from: enemies/needler
    CircleCollider: {{radius: {}}}
    MoveEnemy: {{Heath: 1e9}}
    Sway: {{index: $i}}
)";

class EngineBarrage : public Barrage {
 public:
  explicit EngineBarrage(int bullets) : bullets_(bullets) {
    Log::SetEnabled(false);
    RegisterGameComponents(engine_.registry());
    engine_.registry().Add<Sway, Tally>();
    Content::Get().Provide("templates/tallied_bolt", fmt::format(kBullet, kBulletRadius));
    Content::Get().Provide("scenes/Barrage", fmt::format(kScene, kEnemyCount, kEnemyRadius));
    bullet_ = LoadTemplate("tallied_bolt")->GetComponent<BulletBehavior>();
    Sway::hits = 0;
    MoveEnemy::spawnCount = 0;  // As at launch: it delays each enemy's set-up, which must fall within the warm-up.
    Scenes::Load("Barrage");
    Background::Get().Finish(30);  // Or the clock, and with it the whole fight, would differ from run to run.
    engine_.Frame();
  }

  void Frame() override {
    while (Tally::in_flight < bullets_) {
      const Vec3 start(MuzzlePosition(), 0);
      Pool::Spawn(bullet_, {.position = start})->Initialize(start, start + Vec3(0, 12.5f, 0), 1, 1, kBulletSpeed);
    }
    engine_.Frame();
  }
  int64_t hits() const override { return Sway::hits; }

 private:
  Engine engine_{{}};
  const int bullets_;
  Ref<BulletBehavior> bullet_;
};

}  // namespace

std::unique_ptr<Barrage> MakeEngineBarrage(int bullets) { return std::make_unique<EngineBarrage>(bullets); }

}  // namespace voidlark::bench
