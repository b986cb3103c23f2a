#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Text;

/// The options popup: the music and sound switches, and the way to the credits.
class OptionsPanel : public Component {
 public:
  static void Describe(Type<OptionsPanel>& type);

  /// The main page, and the groups of options that only one kind of device has.
  Ref<SceneObject> mainPanel, iosPanel, androidPanel;
  Ref<SceneObject> musicOn, musicOff, soundOn, soundOff;
  /// For developers: where the order of the ad networks comes from.
  Ref<Text> mediationModeText;

  void OpenMainPanel();
  void SetMusicGUI(bool on);
  void SetSoundGUI(bool on);
  void ToggleMusic();
  void ToggleSound();
  void Close();
  void ShowCredits();

 private:
  void Start() override;
};

}  // namespace voidlark
