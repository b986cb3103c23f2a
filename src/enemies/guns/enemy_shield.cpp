/*
 * Raises the shield object, counts its time down in ticks and lowers it again. Start asks again
 * until the wave has spawned, and until then firstStart keeps Update from acting on an unset
 * timerEvent. After a shield is spent, decShield books the next rise off the wave clock, while on
 * it Update watches timerEvent.
 */
#include "enemies/guns/enemy_shield.h"

#include "enemies/guns/wave_clock.h"
#include "platform/render/world_text.h"

namespace voidlark {

void enemyShield::Describe(Type<enemyShield>& type) {
  type.Field("shieldObject", &enemyShield::shieldObject).Required();
  type.Field("isShowUI", &enemyShield::isShowUI);
  type.Field("shieldUItimer", &enemyShield::shieldUItimer);
  type.Field("isGlobalTimer", &enemyShield::isGlobalTimer);
  type.Field("shieldStart", &enemyShield::shieldStart);
  type.Field("shieldRepeat", &enemyShield::shieldRepeat);
  type.Field("shieldTimer", &enemyShield::shieldTimer);
}

void enemyShield::Start() {
  if (!SpawnFinished()) return Invoke(&enemyShield::Start, 0);
  if (shieldUItimer) shieldUItimer->object().SetActive(isShowUI);
  SetActiveIfPresent(shieldObject, false);
  Invoke(&enemyShield::startShield, shieldStart);
  firstStart = true;
  timerEvent = WaveTime(shieldStart);
}

void enemyShield::Update() {
  if (isGlobalTimer && firstStart && Time::unscaled_now() >= timerEvent) startShield();
}

void enemyShield::startShield() {
  SetActiveIfPresent(shieldObject, true);
  ellapsedTime = Time::unscaled_now();
  // A rise while the shield is still up restarts its time, and must not leave two countdowns
  // running.
  CancelInvoke(&enemyShield::decShield);
  InvokeRepeating(&enemyShield::decShield, 0, kGunTickSeconds);
  timerEvent = WaveTime(shieldStart + shieldRepeat * cnt++);
}

void enemyShield::decShield() {
  const float elapsed = Time::unscaled_now() - ellapsedTime;
  const bool spent = elapsed >= shieldTimer;
  // With shieldTimer 1, 0.25 seconds make 25 and the label reads 75%. A shieldTimer of 0 is spent
  // at once, so it never divides.
  const int shieldPower = spent ? 100 : static_cast<int>(elapsed / (shieldTimer / 100));
  if (shieldUItimer) shieldUItimer->text = std::to_string(100 - shieldPower) + "%";
  if (!spent) return;
  SetActiveIfPresent(shieldObject, false);
  CancelInvoke(&enemyShield::decShield);
  if (!isGlobalTimer) Invoke(&enemyShield::startShield, shieldRepeat);
}

}  // namespace voidlark
