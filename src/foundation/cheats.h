// The developer's switch, and what hangs on it. Players have a keyboard too, so every developer key asks here.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

enum class Key;

/// Publishes the cheat switch for the rest of the process.
class CheatManager : public Component {
 public:
  static inline bool CheatsEnabled = false;
  static inline bool Initialized = false;
  /// The game was started with `--developer`, which turns the switch on whatever is authored.
  static inline bool DeveloperLaunch = false;

  static void Describe(Type<CheatManager>& type);

  bool cheatsEnabled = false;

 private:
  void Awake() override;
};

inline bool CheatsOn() { return CheatManager::Initialized && CheatManager::CheatsEnabled; }

/// The key went down in this frame, and the cheat switch is on.
bool DeveloperKeyPressed(Key key);

/// Shows a developer control only while the cheat switch is on.
class CheatToggle : public Component {
 public:
  void Initialize() { object().SetActive(CheatManager::CheatsEnabled); }

 private:
  void OnEnable() override { InitializeWhenKnown(); }
  void Start() override { InitializeWhenKnown(); }
  void InitializeWhenKnown();
};

/// The developer's two god modes; a base of `setup`. Neither has any effect without the cheat switch.
class GodMode {
 public:
  static inline bool GM = false;
  static inline bool GM_adventure = false;

  /// Whether the ship ignores hits, by the toggle or by the stored choice.
  static bool Invulnerable();

  static void SetGodMode(bool on);
  /// Opens every adventure level. Switching it off does not close them again.
  static void SetAdventureGodMode(bool on);

 protected:
  static constexpr std::string_view kGodModeKey = "godMode";
  static constexpr std::string_view kAdventureGodModeKey = "adventureGodMode";
};

}  // namespace voidlark
