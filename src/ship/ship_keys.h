// The profile's keys for ships, drones and shields.
#pragma once

#include <string>
#include <string_view>

namespace voidlark::ship_keys {

// Of one item, by its `shipName`.
inline std::string Stage(const std::string& item) { return item + " shipStage"; }
inline std::string DroneLevel(const std::string& item) { return item + " droneLevel"; }
inline std::string MountedShield(const std::string& item) { return item + " shield"; }
inline std::string ShieldLevel(const std::string& item) { return item + " shieldLevel"; }
inline std::string Power(const std::string& item) { return item + " shipPower"; }
inline std::string FireLevel(const std::string& item) { return item + " fireLevel"; }
/// Its presence alone means that the item is owned.
inline std::string Owned(const std::string& item) { return item + " isBuy"; }
inline std::string SelectedSkin(const std::string& item) { return "Ship_" + item + "_skin"; }

// What the garage hands to a trial flight. The skin comes back under `kTriedSkin`, which is -1 after any other flight.
inline constexpr std::string_view kTrialShip = "tryShip";
inline constexpr std::string_view kTrialShield = "garageSelectedShield";
inline constexpr std::string_view kTrialSkin = "Ship Skin";
inline constexpr std::string_view kTriedSkin = "Start Skin";

}  // namespace voidlark::ship_keys
