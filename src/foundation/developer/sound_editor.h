// A row for each sound, to try volumes by ear and export them.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Slider;
class Text;

/// Marks the editor's root. It needs no camera of its own, since the view is always 9:16.
class soundEditorUI : public Component {};

/// One sound's row; the clip is that of its object's source.
class soundFxInit : public Component {
 public:
  static void Describe(Type<soundFxInit>& type);

  std::string name = "Vadezoduv";
  Ref<Text> nameUI;
  Ref<Button> playButton, saveButton;
  Ref<Slider> volumeSlider;

 private:
  void Start() override;
  void pressPlay();
  void saveEvent();
  void ValueChangeCheck();
};

/// Entry i of both lists describes one sound.
struct saveVolume {
  std::vector<float> volume;
  std::vector<std::string> name;
};

/// Gathers the saved volumes, and writes them to "sounfFxVolume.json" in the data folder.
class saveSoundVolumes : public Component {
 public:
  static inline saveVolume saveData;

  static void Describe(Type<saveSoundVolumes>& type) { type.Method("exportJson", &saveSoundVolumes::exportJson); }

  static void Save(std::string_view name, float volume);
  static void exportJson();
};

}  // namespace voidlark
