#include "app/online_link.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/net/device_secrets.h"
#include "platform/net/url.h"
#include "platform/storage/files.h"
#include "server/playable_run.h"
#include "server/sql_database.h"

namespace voidlark {
namespace {

constexpr float kMaxTimeoutSeconds = 600;
/// A login name is this and a 44-character digest, and the server takes names of at most 256 bytes.
constexpr std::size_t kMostLoginPrefixBytes = 64;

void Check(const OnlineSettings& settings) {
  if (!settings.server.empty() && !IsPrivateUrl(settings.server)) {
    throw std::runtime_error("the server's address must begin with https://, or with http:// if it is on this machine");
  }
  if (!settings.trustedCertificate.empty() && !std::filesystem::is_regular_file(settings.trustedCertificate)) {
    throw std::runtime_error("the trusted certificate is not a file: " + settings.trustedCertificate);
  }
  if (!(settings.timeoutSeconds >= 0.01f && settings.timeoutSeconds <= kMaxTimeoutSeconds)) {
    throw std::runtime_error(fmt::format("timeoutSeconds must lie between 0.01 and {}", kMaxTimeoutSeconds));
  }
  if (settings.loginPrefix.size() > kMostLoginPrefixBytes) {
    throw std::runtime_error(fmt::format("loginPrefix must be at most {} bytes long", kMostLoginPrefixBytes));
  }
}

/// Moves the database and its log out of the way, under a name that no earlier one has.
std::filesystem::path SetAside(const std::filesystem::path& database) {
  std::filesystem::path aside;
  for (int number = 1; aside.empty() || exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", database.string(), number);
  for (const char* part : {"", "-wal", "-shm"}) {
    const std::filesystem::path file = database.string() + part;
    if (exists(file)) rename(file, aside.string() + part);
  }
  return aside;
}

}  // namespace

OnlineLink::OnlineLink(const OnlineSettings& settings, const std::filesystem::path& data_folder) {
  Check(settings);
  // Read now, so that one which cannot be stops the start with its name, rather than leave a game that never logs in.
  DeviceIdentifier(data_folder);
  SealingKey(data_folder);
  OnlineSettings::Current = settings;
  if (settings.server.empty()) StartBuiltIn(data_folder / "server");
  const auto timeout =
      std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(settings.timeoutSeconds));
  network_.emplace(built_in_ ? built_in_->url() : settings.server,
                   HttpClient::Options{timeout, settings.trustedCertificate});
}

// The built-in server keeps only this device's login, ranks and runs, which the next login and match make again;
// the profile lives elsewhere.
void OnlineLink::StartBuiltIn(const std::filesystem::path& folder) {
  const server::GameServer::Options options{.dataDir = folder, .runs = wire::ReadRunRules()};
  const std::filesystem::path database = folder / "server.db";
  try {
    try {
      built_in_.emplace(options);
    } catch (const DamagedDatabase& damage) {
      const std::filesystem::path aside = SetAside(database);
      Log::Fault("the built-in server's data is damaged ({}); it is kept as {}, and the server starts afresh",
                 damage.what(), aside.filename().string());
      built_in_.emplace(options);
    }
  } catch (const std::exception&) {
    // SQLite's own words for a full or read-only disk are "disk I/O error".
    const auto obstacle = WriteObstacle(database);
    if (!obstacle) throw;
    throw std::runtime_error(
        fmt::format("the built-in server's data {} cannot be written: {}", database.string(), *obstacle));
  }
}

}  // namespace voidlark
