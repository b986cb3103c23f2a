/*
 * Spawns a row of enemies just above their line, lets them slide into it, and after a wait sends
 * the survivors down the screen. Both legs go through SendDown, which gives ExtraNehezitesMove a
 * new start, target and speed and leaves the movement to it.
 */
#include "enemies/hazards/eh_full_row_attack.h"

#include "enemies/hazards/extra_nehezites_move.h"

namespace voidlark {
namespace {

constexpr int kRowLength = 7;
constexpr float kLeftEnd = -2.4f;
constexpr float kAppearY = 5.5f, kLineUpY = 5.2f, kBottomY = -6;
constexpr float kLineUpSpeed = 2;

void SendDown(ExtraNehezitesMove& enemy, float from, float to, float speed) {
  // The current x is used for both ends, so an enemy stays in its column.
  const float x = enemy.object().position().x;
  enemy.startPosition = {x, from, 0};
  enemy.targetPosition = {x, to, 0};
  enemy.speed = speed;
  enemy.StartMoving();
}

}  // namespace

void EH_FullRow_Attack::Describe(Type<EH_FullRow_Attack>& type) {
  type.Field("enemyPrefab", &EH_FullRow_Attack::enemyPrefab).Required();
  type.Field("startDelay", &EH_FullRow_Attack::startDelay);
  type.Field("StartLaunchTime", &EH_FullRow_Attack::StartLaunchTime);
  type.Field("speed", &EH_FullRow_Attack::speed);
  type.Field("kovetkezoElemtavolsaga", &EH_FullRow_Attack::kovetkezoElemtavolsaga);
}

void EH_FullRow_Attack::Start() { StartRoutine(Attack()); }

Routine EH_FullRow_Attack::Attack() {
  co_await Seconds(startDelay);
  std::vector<Ref<ExtraNehezitesMove>> horizontal_Slot_list;
  for (int i = 0; i < kRowLength; ++i) {
    // With the default spacing the row runs from -2.4 to -2.4 + 0.8 * 6 = 2.4, centred on the
    // screen's middle. Another spacing moves the right end alone.
    const Vec3 slot(kLeftEnd + kovetkezoElemtavolsaga * i, kAppearY, 0);
    const Ref<ExtraNehezitesMove> enemy = Instantiate(enemyPrefab, {.position = slot, .rotation = 0});
    enemy->object().SetName("Enemy" + std::to_string(i));
    SendDown(*enemy, kAppearY, kLineUpY, kLineUpSpeed);
    horizontal_Slot_list.push_back(enemy);
  }
  co_await Seconds(StartLaunchTime);
  for (const Ref<ExtraNehezitesMove> enemy : horizontal_Slot_list) {
    // An enemy may be gone by the end of the wait, so its reference is checked first.
    if (enemy) SendDown(*enemy, kLineUpY, kBottomY, speed);
  }
}

}  // namespace voidlark
