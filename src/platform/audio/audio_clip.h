#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace voidlark {

class Value;

/// A handle to a sound ("coin") or a music track ("music/menu"); in content, that name. It may be empty.
class AudioClip {
 public:
  AudioClip() = default;
  /// Throws if the build has rendered no such sound.
  static AudioClip Named(std::string_view name);
  static AudioClip FromContent(const Value& value);

  explicit operator bool() const { return info_ != nullptr; }
  bool operator==(const AudioClip&) const = default;

  std::string_view name() const { return info_ ? std::string_view(info_->name) : std::string_view(); }
  /// Seconds, at pitch 1.
  float length() const { return info_ ? info_->seconds : 0; }
  bool is_music() const { return name().starts_with(kMusicPrefix); }
  std::filesystem::path file() const { return FileOf(name()); }

 private:
  static constexpr std::string_view kMusicPrefix = "music/";

  struct Info {
    std::string name;
    float seconds;
  };
  static std::filesystem::path FileOf(std::string_view name);

  const Info* info_ = nullptr;
};

}  // namespace voidlark
