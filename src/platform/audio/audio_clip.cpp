/*
 * Finds sounds by name and remembers their lengths. `Named` opens a file only the first time its
 * name is asked for; `FromContent` wraps it and turns an unknown name into a failure of the
 * content value.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/format.h>

#include <mutex>
#include <sndfile.hh>

#include "platform/content/content.h"
#include "platform/core/paths.h"
#include "platform/core/text_map.h"

namespace voidlark {

std::filesystem::path AudioClip::FileOf(std::string_view name) {
  return AssetFolder() /
         (name.starts_with(kMusicPrefix) ? fmt::format("{}.flac", name) : fmt::format("sound/{}.wav", name));
}

AudioClip AudioClip::Named(std::string_view name) {
  static std::mutex mutex;
  // Clips point into this table, and equal clips are equal pointers, so entries must stay where
  // they are and never be erased.
  static TextMap<Info> known;

  const std::scoped_lock lock(mutex);
  auto found = known.find(name);
  if (found == known.end()) {
    const SndfileHandle file(FileOf(name).string());
    if (file.error()) throw std::runtime_error(fmt::format("unknown sound \"{}\"", name));
    const float seconds = static_cast<float>(file.frames()) / static_cast<float>(file.samplerate());
    found = known.emplace(name, Info{std::string(name), seconds}).first;
  }
  AudioClip clip;
  clip.info_ = &found->second;
  // Noted on every call, not just the first. A track's name already starts with its folder, so
  // only sounds get one added.
  if (Content::Exists()) Content::Get().NoteUse(fmt::format("{}{}", clip.is_music() ? "" : "sound/", name));
  return clip;
}

AudioClip AudioClip::FromContent(const Value& value) {
  if (value.is_null()) return {};
  const std::string& name = value.AsText();
  try {
    return Named(name);
  } catch (const std::runtime_error& error) {
    value.Fail(
        fmt::format("{}; expected the name of a file in content/sound/, or music/ and that of a track", error.what()));
  }
}

}  // namespace voidlark
