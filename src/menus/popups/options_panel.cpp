/*
 * Shows the stored music and sound settings as pairs of on and off objects and passes the player's
 * choices on. The settings themselves hold the truth: a toggle changes them first, then redraws
 * its pair from what they report. Leaving goes through the panel's own animation component and
 * then through Main, which handles the popup's closing or the credits.
 */
#include "menus/popups/options_panel.h"

#include "ads/ad_manager_utilities.h"
#include "foundation/audio/settings.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "menus/main.h"
#include "menus/popups/menu_panel_animation.h"
#include "platform/ui/text.h"

namespace voidlark {

void OptionsPanel::Describe(Type<OptionsPanel>& type) {
  type.Field("mainPanel", &OptionsPanel::mainPanel).Required();
  type.Field("iosPanel", &OptionsPanel::iosPanel);
  type.Field("androidPanel", &OptionsPanel::androidPanel);
  type.Field("musicOn", &OptionsPanel::musicOn).Required();
  type.Field("musicOff", &OptionsPanel::musicOff).Required();
  type.Field("soundOn", &OptionsPanel::soundOn).Required();
  type.Field("soundOff", &OptionsPanel::soundOff).Required();
  type.Field("mediationModeText", &OptionsPanel::mediationModeText).Required();
  type.Method("OpenMainPanel", &OptionsPanel::OpenMainPanel);
  type.Method("ToggleMusic", &OptionsPanel::ToggleMusic);
  type.Method("ToggleSound", &OptionsPanel::ToggleSound);
  type.Method("Close", &OptionsPanel::Close);
  type.Method("ShowCredits", &OptionsPanel::ShowCredits);
}

void OptionsPanel::Start() {
  OpenMainPanel();
  SetMusicGUI(Settings::MusicEnabled());
  SetSoundGUI(Settings::SoundEnabled());
  // The label appears only with cheats on, though its text is set either way.
  mediationModeText->object().SetActive(CheatsOn());
  mediationModeText->text = AdManagerUtilities::UseLocalMediation ? "Mediation: Local" : "Mediation: Default";
}

void OptionsPanel::OpenMainPanel() {
  mainPanel->SetActive(true);
  // The iOS group is hidden and the Android group shown whatever the device; either may be absent.
  SetActiveIfPresent(iosPanel, false);
  SetActiveIfPresent(androidPanel, true);
}

void OptionsPanel::SetMusicGUI(bool on) {
  musicOn->SetActive(on);
  musicOff->SetActive(!on);
}

void OptionsPanel::SetSoundGUI(bool on) {
  soundOn->SetActive(on);
  soundOff->SetActive(!on);
}

void OptionsPanel::ToggleMusic() {
  Settings::ButtonMusicClicked();
  // Read back rather than flipped here, so the switch cannot drift from the setting.
  SetMusicGUI(Settings::MusicEnabled());
}

void OptionsPanel::ToggleSound() {
  Settings::ButtonBackgroundMusicClicked();
  SetSoundGUI(Settings::SoundEnabled());
}

void OptionsPanel::Close() {
  GetComponent<MenuPanelAnimation>()->Close();
  // The state is already HomeScene when Main's handler runs. ShowCredits() leaves the state alone
  // and only hands over to Main.
  SetGameState(GameState::HomeScene);
  Main::instance->OnClick_CloseSetting();
}

void OptionsPanel::ShowCredits() {
  GetComponent<MenuPanelAnimation>()->Close();
  Main::instance->OnClick_Credits();
}

}  // namespace voidlark
