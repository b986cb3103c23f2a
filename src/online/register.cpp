#include "online/register.h"

#include "online/client/api.h"
#include "online/clock/server_time_monitor.h"
#include "online/connection/check_internet.h"
#include "online/connection/connection_monitor.h"
#include "online/connection/connection_monitor_pvp.h"
#include "online/user/user_manager.h"
#include "online/user/user_name.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterOnline(Registry& registry) {
  registry.Add<API, UserManager, UserName, ServerTimeMonitor>();
  registry.Add<ConnectionMonitor, ConnectionMonitorPvp, checkInternet>();
}

}  // namespace voidlark
