/*
 * Counts a run down once a second, warns in red and by blinking near the end, and wrecks the
 * player's ship when the time is up.
 */
#include "modes/surv_timer.h"

#include "enemies/ship_hit.h"
#include "platform/scene/if_present.h"
#include "platform/ui/print.h"
#include "ship/player.h"

namespace voidlark {
namespace {

constexpr int kWarningSeconds = 10;
constexpr int kBlinkFrames = 20;

}  // namespace

void survTimer::Describe(Type<survTimer>& type) {
  type.Field("timerPrint", &survTimer::timerPrint).Required();
  type.Field("EF_PlayerDie", &survTimer::EF_PlayerDie);
}

void survTimer::Restart(int seconds) {
  actualTime = seconds;
  SetEnabled(true);
  CancelInvoke();
  // The first tick comes at once, so Restart(60) shows 59 straight away, and 00 stands for a full
  // second before the ship is wrecked.
  InvokeRepeating(&survTimer::Tick, 0, 1);
}

void survTimer::Tick() {
  const Ref<Player> ship = FindComponent<Player>("Player");
  if (actualTime == kOff || !ship) return;
  if (actualTime > 0) {
    --actualTime;
  } else {
    WreckShip(*ship, EF_PlayerDie);
    PlayShipHitSound();
    Log::Info("Game End");
  }
  timerPrint->color = actualTime > kWarningSeconds ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
  PrintTo(timerPrint, "{:02}", actualTime);
}

void survTimer::Update() {
  // From 10 seconds down, the text is hidden for the last 10 of every 20 frames.
  const bool blinked_out = actualTime <= kWarningSeconds && Time::frame() % kBlinkFrames >= kBlinkFrames / 2;
  timerPrint->SetEnabled(actualTime != kOff && !blinked_out);
}

}  // namespace voidlark
