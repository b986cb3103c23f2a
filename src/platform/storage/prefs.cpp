/*
 * Keeps the whole profile in memory and writes it to a database file in commits. Setters change
 * `values_` and note the key in `changed_`; `Save` only raises a flag, which `EndFrame` turns into
 * a `Commit`. A second file holds a backup, refreshed after a good load and at shutdown. Failures
 * while saving become log lines and notices for the player, not exceptions.
 */
#include "platform/storage/prefs.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/profile_file.h"

namespace voidlark {
namespace {

constexpr float kRetrySeconds = 3;

template <class T>
const T* FindAs(std::string_view key) {
  // `get_if` gives null for a null pointer as well as for another type, so a missing key and a
  // mistyped one both lead to the fallback.
  return std::get_if<T>(Prefs::Find(key));
}

/// Keeps a damaged file, under a name that no earlier one has.
void SetAside(const std::filesystem::path& path, const DamagedProfile& damage) {
  std::filesystem::path aside;
  // `aside` starts empty, so the body runs at least once. If `.damaged-1` is taken, the loop
  // settles on `.damaged-2`.
  for (int number = 1; aside.empty() || exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  ProfileFile::Move(path, aside);
  Log::Fault("{} is damaged ({}); it is kept as {}", path.string(), damage.what(), aside.filename().string());
}

}  // namespace

Prefs::Prefs(const std::filesystem::path& folder)
    : path_(folder / "profile.db"), backup_path_(folder / "profile.backup.db") {
  try {
    Load();
  } catch (const std::exception& error) {
    // Opening writes too, and SQLite's own words for a full or read-only disk are "disk I/O error".
    if (const auto obstacle = WriteObstacle(path_)) {
      throw std::runtime_error(fmt::format("the profile {} cannot be written: {}", path_.string(), *obstacle));
    }
    throw std::runtime_error(fmt::format("cannot read the profile {}: {}", path_.string(), error.what()));
  }
}

Prefs::~Prefs() {
  // Called directly, so changes that nobody asked to save are written too, even during the wait
  // after a failure.
  Commit();
  BackUp();
}

void Prefs::Load() {
  bool damaged = false;
  // Fills `values_` and returns the open file, or null if it is missing or damaged. Errors other
  // than damage pass through to the constructor.
  const auto read = [&](const std::filesystem::path& path) -> std::unique_ptr<ProfileFile> {
    if (!exists(path)) return nullptr;
    try {
      auto file = std::make_unique<ProfileFile>(path);
      values_ = file->ReadAll();
      return file;
    } catch (const DamagedProfile& damage) {
      SetAside(path, damage);
      damaged = true;
      return nullptr;
    }
  };

  if ((file_ = read(path_))) {
    // The backup is replaced only once the main file has been read whole, so a damaged profile
    // cannot overwrite the good copy.
    BackUp();
  } else if (read(backup_path_)) {
    Notify("Your saved game was damaged. The last good copy has been restored.");
    // The backup's handle is already dropped and `file_` is still null, so this commit creates the
    // main file afresh from `values_`.
    save_wanted_ = true;
  } else if (damaged) {
    Notify("Your saved game was damaged and no good copy was found. A new game has been started.");
  }
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = FindAs<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = FindAs<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(fallback);
}

const ProfileValue* Prefs::Find(std::string_view key) {
  const Profile& values = Get().values_;
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

std::vector<std::string> Prefs::Keys() {
  std::vector<std::string> keys;
  for (const auto& entry : Get().values_) keys.push_back(entry.first);
  std::ranges::sort(keys);
  return keys;
}

void Prefs::Set(std::string_view key, ProfileValue value) {
  // Writing an equal value leaves the key unmarked, so it causes no disk write.
  if (const ProfileValue* old = Find(key); old && *old == value) return;
  Get().values_.insert_or_assign(std::string(key), std::move(value));
  Get().changed_.emplace(key);
}

void Prefs::DeleteKey(std::string_view key) {
  // The key stays in `changed_` after leaving `values_`, which is how a commit learns of the
  // deletion.
  if (Get().values_.erase(std::string(key))) Get().changed_.emplace(key);
}

void Prefs::DeleteAll() {
  // `Keys` returns a copy, so erasing does not disturb the loop.
  for (const std::string& key : Keys()) DeleteKey(key);
}

void Prefs::Notify(std::string notice) { Get().notices_.push_back(std::move(notice)); }

std::optional<std::string> Prefs::TakeNotice() {
  std::vector<std::string>& notices = Get().notices_;
  if (notices.empty()) return {};
  std::string notice = std::move(notices.front());
  notices.erase(notices.begin());
  return notice;
}

void Prefs::EndFrame(float real_seconds) {
  seconds_to_retry_ = std::max(seconds_to_retry_ - real_seconds, 0.f);
  // A failed commit leaves `save_wanted_` set, so the retry needs no new request. With frames of
  // 0.5 seconds, the 3-second wait ends on the sixth.
  if (save_wanted_ && seconds_to_retry_ == 0) Commit();
}

void Prefs::Commit() {
  try {
    // With no file yet, all values are written at once. A new game that has set nothing creates no
    // file.
    if (!file_ && !(values_.empty() && changed_.empty())) {
      ProfileFile::Create(path_, values_);
      file_ = std::make_unique<ProfileFile>(path_);
      ++writes_;
    } else if (!changed_.empty()) {
      file_->Write(values_, changed_);
      ++writes_;
    }
  } catch (const std::exception& error) {
    Log::Fault("cannot save the profile {}: {}", path_.string(), error.what());
    // Only the first failure in a row is announced; the flag also lets the next success report
    // recovery.
    if (!failing_) {
      const auto obstacle = WriteObstacle(path_);
      Notify(obstacle ? fmt::format("Your progress cannot be saved: {}. The game will keep trying.", *obstacle)
                      : "Your progress cannot be saved. Is the disk full? The game will keep trying.");
    }
    failing_ = true;
    seconds_to_retry_ = kRetrySeconds;
    return;
  }
  if (failing_) Notify("Your progress has been saved.");
  // Reached only on success, so keys from a failed commit stay marked for the next one.
  changed_.clear();
  save_wanted_ = failing_ = false;
}

void Prefs::BackUp() const {
  try {
    if (file_) ProfileFile::Create(backup_path_, values_);
  } catch (const std::exception& error) {
    Log::Fault("cannot keep a copy of the profile: {}", error.what());
  }
}

}  // namespace voidlark
