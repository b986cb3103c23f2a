#pragma once

namespace voidlark {

/// Whether the local ad networks have anything to show. Playtests switch it off to see the game without videos.
class AdSupply {
 public:
  static void Switch(bool on) { on_ = on; }
  static bool IsSwitchedOn() { return on_; }

 private:
  static inline bool on_ = true;
};

}  // namespace voidlark
