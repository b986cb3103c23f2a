#pragma once

namespace voidlark {

/// Whether each local ad network has anything to show. Playtests switch them off to see the game without videos, or
/// one of them to see the other take its place.
class AdSupply {
 public:
  /// The network of ad units, which the game asks first, and the network of locations.
  enum class Network { kFirst, kSecond };

  static void Switch(bool on) { first_ = second_ = on; }
  static void Switch(Network network, bool on) { (network == Network::kFirst ? first_ : second_) = on; }
  static bool IsSwitchedOn(Network network) { return network == Network::kFirst ? first_ : second_; }

 private:
  static inline bool first_ = true, second_ = true;
};

}  // namespace voidlark
