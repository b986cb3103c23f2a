#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/storage/profile.h"

namespace voidlark {

class ProfileFile;

/// The settings store, which holds the player's whole profile. Reads come from memory and are cheap enough for every
/// frame. A key has one type: reading it as another gives the fallback. Main thread only.
class Prefs : public Singleton<Prefs> {
 public:
  /// Loads the profile in that folder, falling back on the last good copy if it is damaged.
  explicit Prefs(const std::filesystem::path& folder);
  /// Stores whatever is still unsaved.
  ~Prefs();

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
  /// Null if absent. Good until the next write.
  static const ProfileValue* Find(std::string_view key);
  /// Sorted.
  static std::vector<std::string> Keys();

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  static void Set(std::string_view key, ProfileValue value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Asks for a commit at the end of this frame, so that all the frame wrote is stored whole or not at all.
  static void Save() { Get().save_wanted_ = true; }
  /// The key was written, or deleted, since the last commit.
  static bool Unsaved(std::string_view key) { return Get().changed_.contains(key); }

  /// Something the player must be told about their saved game, such as that it was damaged or cannot be saved.
  static void Notify(std::string notice);
  /// The next of them.
  static std::optional<std::string> TakeNotice();

  /// Commits if asked to. A commit that fails is tried again every few seconds.
  void EndFrame(float real_seconds);
  /// The commits that have written to the disk, for measuring the frames that made them apart from the others.
  static std::uint64_t writes() { return Get().writes_; }

 private:
  void Load();
  void Commit();
  void BackUp() const;

  const std::filesystem::path path_, backup_path_;
  /// Null until a new or restored profile has been written.
  std::unique_ptr<ProfileFile> file_;
  Profile values_;
  std::set<std::string, std::less<>> changed_;
  std::vector<std::string> notices_;
  bool save_wanted_ = false;
  bool failing_ = false;
  float seconds_to_retry_ = 0;
  std::uint64_t writes_ = 0;
};

}  // namespace voidlark
