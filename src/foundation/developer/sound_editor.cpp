/*
 * Runs the rows of the sound editor and collects their results. A row takes its first volume from
 * the preferences, passes slider changes to its audio source and, on a press of save, puts the
 * value into lists that all rows share. Those lists stay in memory until `exportJson` writes them
 * out.
 */
#include "foundation/developer/sound_editor.h"

#include <nlohmann/json.hpp>

#include "foundation/audio/settings.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/print.h"
#include "platform/ui/slider.h"

namespace voidlark {

void soundFxInit::Describe(Type<soundFxInit>& type) {
  type.Field("name", &soundFxInit::name);
  type.Field("nameUI", &soundFxInit::nameUI);
  type.Field("playButton", &soundFxInit::playButton).Required();
  type.Field("saveButton", &soundFxInit::saveButton).Required();
  type.Field("volumeSlider", &soundFxInit::volumeSlider).Required();
}

void soundFxInit::Start() {
  playButton->click.Subscribe(this, &soundFxInit::pressPlay);
  saveButton->click.Subscribe(this, &soundFxInit::saveEvent);
  volumeSlider->changed.Subscribe(this, [this](float) { ValueChangeCheck(); });
  PrintTo(nameUI, "{}", name);
  // Without a stored preference under this name, the slider starts at the general sound volume.
  volumeSlider->SetValue(Prefs::GetFloat(name, SoundVolume()));
}

void soundFxInit::ValueChangeCheck() {
  Log::Info("Slider: {}", volumeSlider->value());
  GetComponent<AudioSource>()->volume = volumeSlider->value();
}

void soundFxInit::pressPlay() {
  Log::Info("Play Event");
  const Ref<AudioSource> source = GetComponent<AudioSource>();
  // Set again before playing, so that the sound is heard at the volume the slider shows.
  source->volume = volumeSlider->value();
  source->Play();
}

void soundFxInit::saveEvent() {
  Log::Info("Save Event");
  // The entry goes under the clip's name, not under the row's `name`.
  saveSoundVolumes::Save(GetComponent<AudioSource>()->clip.name(), volumeSlider->value());
}

void saveSoundVolumes::Save(std::string_view name, float volume) {
  // For an unknown name this is the size of the list, which is the index of the entry appended
  // next. With two names stored, a third gets index 2, and the volumes grow to three before the
  // write. A known name has its volume overwritten.
  const size_t index = std::ranges::find(saveData.name, name) - saveData.name.begin();
  if (index == saveData.name.size()) saveData.name.emplace_back(name);
  saveData.volume.resize(saveData.name.size());
  saveData.volume[index] = volume;
}

void saveSoundVolumes::exportJson() {
  const nlohmann::ordered_json json{{"volume", saveData.volume}, {"name", saveData.name}};
  try {
    // A failed write is only logged, and the lists keep their entries for another export.
    ReplaceFile(DataFolder::File("sounfFxVolume.json"), json.dump());
  } catch (const std::system_error& error) {
    Log::Fault("The volumes were not exported: {}", error.what());
  }
}

}  // namespace voidlark
