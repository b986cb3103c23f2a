#include "play/on_destroy_obj.h"

#include "enemies/move_enemy.h"
#include "platform/physics/collider.h"
#include "platform/scene/pool.h"

namespace voidlark {

void OnDestroyObj::Start() { object().SetLayer(Layer::Named("destroyBox")); }

void OnDestroyObj::OnTriggerEnter(Collider& other) {
  SceneObject& intruder = other.object();
  // These reach far beyond their owners, who may still be in the field.
  for (const char* part : {"Laser", "enemyShield"}) {
    if (intruder.tag().find(part) != std::string::npos) return;
  }
  if (intruder.name() == "Player") return;
  if (const Ref<MoveEnemy> enemy = intruder.GetComponent<MoveEnemy>()) {
    if (enemy->moveRoutine) return Log::Info("{}cant destroy {} :on moveRoutine", object().name(), intruder.name());
    enemy->isMeteorExplosion = false;  // A meteor that leaves the field does not split.
  }
  Pool::Return(intruder);
}

}  // namespace voidlark
