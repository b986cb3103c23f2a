// The menu's developer controls. None of them does anything without the cheat switch.
#include "foundation/persistence.h"
#include "foundation/scene_names.h"
#include "foundation/utilities.h"
#include "menus/setup.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/text_input.h"

namespace voidlark {

void setup::ToggleValueChanged(Ref<Toggle> toggle) { SetGodMode(toggle->on()); }

void setup::ToggleValueChangedAdventure(Ref<Toggle> toggle) { SetAdventureGodMode(toggle->on()); }

void setup::AttachGodModeToggles() {
  const auto attach = [this](Ref<Toggle> toggle, std::string_view key, void (*changed)(Ref<Toggle>)) {
    if (!toggle) return;
    // Subscribing comes before SetOn, so a change that SetOn reports also reaches the handler.
    // Without a stored value the toggle keeps the position it has in the scene.
    toggle->changed.Subscribe(this, [=](bool) { changed(toggle); });
    if (Prefs::HasKey(key)) toggle->SetOn(Utilities::GetPlayerPrefBool(key));
  };
  attach(m_Toggle, kGodModeKey, &ToggleValueChanged);
  attach(m_Toggle_adventure, kAdventureGodModeKey, &ToggleValueChangedAdventure);
}

void setup::clearPlayerPrefs() {
  if (!CheatsOn()) return;
  Prefs::DeleteAll();
  Prefs::Save();
  Log::Info("Delette ALL");
  Invoke(&setup::Wait_reloadMainMenu, 0.5f);
}

// The menu lives on through scene loads, so the present one is destroyed before the main scene
// brings its own.
void setup::Wait_reloadMainMenu() {
  destroySetup();
  Scenes::Load(scenes::kMain);
}

// One filled field is enough. With an empty name and a power of 500, changeUserPrefs stores only
// setCombatPower and leaves the name as it was. The delay means the fields are read again when it
// runs, so their text at that moment counts.
void setup::setUser() {
  if (!CheatsOn() || (userNameInput->text().empty() && combatPowerInput->text().empty())) return;
  Invoke(&setup::changeUserPrefs, 0.1f);
}

void setup::changeUserPrefs() {
  if (!userNameInput->text().empty()) Prefs::SetString("setUserName", userNameInput->text());
  if (!combatPowerInput->text().empty()) Prefs::SetString("setCombatPower", combatPowerInput->text());
  Prefs::Save();
  for (const Ref<SceneObject>& kept : FindAllWithTag(kDontDestroyTag)) Log::Info("Dont destroy: {}", kept->name());
  Log::Info("Load Menu");
  Wait_reloadMainMenu();
}

void setup::loadOldMainMenu() {
  if (!CheatsOn()) return;
  hideHeader();
  destroyDontDestroyObjects();
  Log::Info("Load Old Menu");
  Scenes::Load(scenes::kMain);
}

}  // namespace voidlark
