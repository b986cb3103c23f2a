// The profile's keys for one ship, drone or shield, by its `shipName`.
#pragma once

#include <string>

namespace voidlark::ship_keys {

inline std::string Stage(const std::string& item) { return item + " shipStage"; }
inline std::string DroneLevel(const std::string& item) { return item + " droneLevel"; }
inline std::string MountedShield(const std::string& item) { return item + " shield"; }
inline std::string ShieldLevel(const std::string& item) { return item + " shieldLevel"; }
inline std::string Power(const std::string& item) { return item + " shipPower"; }
inline std::string FireLevel(const std::string& item) { return item + " fireLevel"; }
inline std::string SelectedSkin(const std::string& item) { return "Ship_" + item + "_skin"; }

}  // namespace voidlark::ship_keys
