#pragma once

#include <string>

namespace voidlark {

/// Whether the device has a network at all; it says nothing about whether a server answers. Cheap enough to ask every
/// frame.
class Reachability {
 public:
  /// True while the server in use is on this machine, or any other interface is up. Main thread only.
  static bool IsReachable();

  static void SetServer(const std::string& url);

  /// Pulls the plug, for playtests: while switched off nothing is reachable and every request fails.
  static void Switch(bool on);
  static bool IsSwitchedOn();
};

}  // namespace voidlark
