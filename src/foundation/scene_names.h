// The scenes that code loads or tests for by name.
#pragma once

#include <string>

namespace voidlark::scenes {

// The text is the key: SceneLoader hands such a name unchanged to Scenes::LoadAsync, so the mixed
// casing and the underscores must stay as they are. Renaming a constant is harmless, but changing
// its text asks for a different scene.
inline constexpr char kStartup[] = "StartupScene";
inline constexpr char kTutorial[] = "tutorialLevel";
// SceneLoader::ReturnToMenu loads this one.
inline constexpr char kMain[] = "Main";

inline constexpr char kAdventureMap[] = "Map_Level";
inline constexpr char kEndlessMap[] = "Map_Endless";
inline constexpr char kPvpMap[] = "Map_Pvp";

inline constexpr char kEndlessBattle[] = "endlessBattle";
inline constexpr char kSurvivalBattle[] = "survivalBattle";
inline constexpr char kQuickBattle[] = "quickBattle";
inline constexpr char kBoss[] = "bossMode";
inline constexpr char kGiantBoss[] = "giantBossMode";
inline constexpr char kMultiplayer[] = "MultiPlayer";

inline constexpr char kTryShip[] = "tryShip";
inline constexpr char kTryDrone[] = "tryDrone";
inline constexpr char kTryShield[] = "tryShield";

inline constexpr char kPowerTest[] = "power_test";

/// Levels count from 1.
inline std::string Level(int number) { return "Level" + std::to_string(number); }

}  // namespace voidlark::scenes
