#pragma once

namespace voidlark {

/// The device's motor. A desktop has none, so the pulses are only counted.
class Vibration {
 public:
  static void Vibrate() { ++pulses_; }
  static int pulses() { return pulses_; }

 private:
  static inline int pulses_ = 0;
};

}  // namespace voidlark
