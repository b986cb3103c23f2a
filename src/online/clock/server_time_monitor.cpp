#include "online/clock/server_time_monitor.h"

#include "foundation/i_singleton.h"
#include "online/clock/server_clock.h"

namespace voidlark {

void ServerTimeMonitor::Start() {
  if (KeepFirstCopy(Instance, *this)) HideScreen();
}

void ServerTimeMonitor::OnFocus(bool focused) {
  if (!focused) return;
  ShowScreen();
  StartRoutine(HideScreenWhenReady());
}

Routine ServerTimeMonitor::HideScreenWhenReady() {
  co_await NextFrame();  // by then the menu has had the same focus gain and begun its refresh
  co_await Until([] { return !ServerClock::IsUpdatingServerTime(); });
  co_await NextFrame();
  HideScreen();
}

void ServerTimeMonitor::ShowScreen() {
  screen->SetActive(true);
  Log::Info("show screen");
}

void ServerTimeMonitor::HideScreen() {
  screen->SetActive(false);
  Log::Info("hide screen");
}

}  // namespace voidlark
