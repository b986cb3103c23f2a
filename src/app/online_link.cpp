#include "app/online_link.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/net/url.h"

namespace voidlark {
namespace {

constexpr float kMaxTimeoutSeconds = 600;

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
}

}  // namespace

OnlineLink::OnlineLink(const OnlineSettings& settings, const std::filesystem::path& data_folder) {
  Check(settings);
  OnlineSettings::Current = settings;
  if (settings.server.empty()) built_in_.emplace(server::GameServer::Options{.dataDir = data_folder / "server"});
  const auto timeout =
      std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(settings.timeoutSeconds));
  network_.emplace(built_in_ ? built_in_->url() : settings.server,
                   HttpClient::Options{timeout, settings.trustedCertificate});
}

}  // namespace voidlark
