// The note that a map or a fight leaves for the main menu: which screen to open once it has loaded.
#pragma once

#include <string>
#include <string_view>

#include "platform/storage/prefs.h"

namespace voidlark::MenuMessage {

inline constexpr std::string_view kKey = "MenuMessage";

/// The empty text means no command as well.
inline constexpr std::string_view kNone = "null";
inline constexpr std::string_view kStartSpin = "StartSpin";
inline constexpr std::string_view kStartQuickBattle = "StartQuickBattle";
inline constexpr std::string_view kStartEndlessMode = "StartEndlessMode";
inline constexpr std::string_view kAdventure = "Adventure";
inline constexpr std::string_view kStartBossMenu = "StartBossMenu";
inline constexpr std::string_view kStartSurvival = "StartSurvival";
inline constexpr std::string_view kStartGiantBossMenu = "StartGiantBossMenu";
inline constexpr std::string_view kNextPvp = "Next_PVP";
inline constexpr std::string_view kPvpMenu = "PVPMenu";
inline constexpr std::string_view kStartGameMenu = "StartGameMenu";
inline constexpr std::string_view kStartGarage = "StartGarage";
inline constexpr std::string_view kStartDroneGarage = "StartDroneGarage";
inline constexpr std::string_view kStartShieldGarage = "StartShieldGarage";
inline constexpr std::string_view kAdventureGarage = "Advanture_StartGarage";
inline constexpr std::string_view kAdventureDroneGarage = "Advanture_StartDroneGarage";
inline constexpr std::string_view kAdventureShieldGarage = "Advanture_StartShieldGarage";

inline std::string Stored() { return Prefs::GetString(kKey); }

inline void Store(std::string_view command) {
  Prefs::SetString(kKey, command);
  Prefs::Save();
}

inline void Reset() { Store(kNone); }

}  // namespace voidlark::MenuMessage
