/*
 * Keeps the client's latest log lines in memory and carries them over between runs in a file.
 * `Append` stamps and adds a line, `Load` replaces the lines with those of the file, and `Save`
 * writes them back. All three hold `mutex` while they use `currentLogs`; `ReadLines` takes no lock
 * itself.
 */
#include "online/client/api_logger.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/core/date_time.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace voidlark {
namespace {

using Lines = std::deque<std::string>;

std::mutex mutex;
// Empty means that the file has not been read yet, unlike a deque without lines.
std::optional<Lines> currentLogs;

Lines ReadLines() {
  if (!APILogger::FileExists()) return {};
  const auto text = ReadFile(APILogger::FilePath());
  if (!text) Log::Error("Failed to load log file: {} cannot be read", APILogger::FilePath().string());
  Lines lines;
  std::istringstream stream(text.value_or(""));
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

void Append(std::string text) {
  std::ranges::replace(text, '\n', ' ');  // a server's error text must not pose as further entries
  const std::scoped_lock lock(mutex);
  // The file's lines must come in first, or the next `Save` would replace them with this run's
  // alone.
  if (!currentLogs) currentLogs = ReadLines();
  // The file may hold too many lines, hence a loop below: at 1003 the oldest three go.
  currentLogs->push_back(APILogger::StarDate() + ' ' + text);
  while (currentLogs->size() > APILogger::maxLines) currentLogs->pop_front();
}

}  // namespace

std::filesystem::path APILogger::FilePath() { return DataFolder::File("apilog.txt"); }

bool APILogger::FileExists() {
  // With an error code a failed query counts as no file instead of throwing.
  std::error_code unreadable;
  return std::filesystem::exists(FilePath(), unreadable);
}

std::string APILogger::StarDate() {
  const DateTime now = DateTime::Now();
  return fmt::format("[{0}:{1}:{2}-{3}:{4}:{5}]", now.year(), now.month(), now.day(), now.hour(), now.minute(),
                     now.second());
}

void APILogger::Log(const std::string& log) {
  if (!Enabled) return;
  voidlark::Log::Info("{}", log);
  Append(log);
}

void APILogger::LogError(const std::string& log) {
  if (!Enabled) return;
  voidlark::Log::Error("{}", log);
  Append(log);
}

void APILogger::Load() {
  if (!Enabled) return;
  const std::scoped_lock lock(mutex);
  currentLogs = ReadLines();
}

void APILogger::Save() {
  const std::scoped_lock lock(mutex);
  // With nothing read or logged, writing would only empty the file.
  if (!Enabled || !currentLogs) return;
  voidlark::Log::Info("Saving log file: {}", FilePath().string());
  std::string text;
  for (const std::string& line : *currentLogs) text += line + '\n';
  try {
    ReplaceFile(FilePath(), text);
  } catch (const std::system_error&) {
    // The lines stay in memory for the next try.
  }
}

}  // namespace voidlark
