/*
 * Publishes the cheat switch and makes the developer's tools depend on it. `CheatManager` sets two
 * static flags when it wakes, and until then `CheatsOn` answers no. Toggles that appear earlier
 * wait for the flags, while the god modes simply refuse to change.
 */
#include "foundation/cheats.h"

#include "foundation/profile_keys.h"
#include "foundation/timer.h"
#include "foundation/utilities.h"
#include "platform/input/input.h"
#include "platform/storage/prefs.h"

namespace voidlark {

void CheatManager::Describe(Type<CheatManager>& type) {
  type.Priority(-100);
  type.Field("cheatsEnabled", &CheatManager::cheatsEnabled);
}

void CheatManager::Awake() {
  // Set before `Initialized`, which tells readers that this value is final.
  CheatsEnabled = cheatsEnabled || DeveloperLaunch;
  Initialized = true;
}

bool DeveloperKeyPressed(Key key) { return CheatsOn() && Input::KeyPressed(key); }

// Before the manager wakes, the switch still has its default of off, and acting on it would hide
// the control too early.
void CheatToggle::InitializeWhenKnown() {
  if (CheatManager::Initialized) return Initialize();
  Timer::InvokeWhen(
      [self = Ref<CheatToggle>(this)] {
        // The toggle may be destroyed during the wait, so the reference is tested before use.
        if (self) self->Initialize();
      },
      [] { return CheatManager::Initialized; });
}

// A stored choice from an earlier session has no effect while the cheat switch is off.
bool GodMode::Invulnerable() { return CheatsOn() && (GM || Utilities::GetPlayerPrefBool(kGodModeKey)); }

void GodMode::SetGodMode(bool on) {
  if (!CheatsOn()) return;
  GM = on;
  Log::Info("GM:{}", on);
  Utilities::SetPlayerPref(kGodModeKey, on);
}

void GodMode::SetAdventureGodMode(bool on) {
  constexpr int kAllButTheLastLevel = 135;
  if (!CheatsOn()) return;
  GM_adventure = on;
  // Taking the larger value protects real progress: 40 completed levels become 135, but 140 stay
  // 140.
  if (on) Prefs::SetInt(keys::kLevelCompleted, std::max(Prefs::GetInt(keys::kLevelCompleted), kAllButTheLastLevel));
  Utilities::SetPlayerPref(kAdventureGodModeKey, on);
}

}  // namespace voidlark
