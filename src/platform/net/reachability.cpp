/*
 * Judges the network by the playtest switch first, then by whether the server is on this machine,
 * and last by the interfaces. The switch is atomic because HttpClient::Send reads it on worker
 * threads; the other state has no lock and belongs to the main thread.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <chrono>

#include "platform/net/url.h"

namespace voidlark {
namespace {

constexpr std::chrono::milliseconds kLookInterval{500};

std::atomic<bool> switchedOn = true;
bool serverIsLocal = true;

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // unknown: let the requests find out
  bool up = false;
  for (const ifaddrs* entry = interfaces; entry && !up; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Loopback runs even on a device without a network, so it must not count.
    up = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
         !(entry->ifa_flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return up;
}

}  // namespace

bool Reachability::IsReachable() {
  if (!switchedOn) return false;
  if (serverIsLocal) return true;
  static std::chrono::steady_clock::time_point nextLook;
  static bool up = false;
  // Listing the interfaces is a system call, so callers in between get the last answer, up to 500
  // ms old.
  if (const auto now = std::chrono::steady_clock::now(); now >= nextLook) {
    up = AnyInterfaceIsUp();
    nextLook = now + kLookInterval;
  }
  return up;
}

void Reachability::SetServer(const std::string& url) { serverIsLocal = IsLoopbackUrl(url); }

void Reachability::Switch(bool on) { switchedOn = on; }

bool Reachability::IsSwitchedOn() { return switchedOn; }

}  // namespace voidlark
