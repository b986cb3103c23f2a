#pragma once

#include <string>

namespace voidlark {

template <class T>
class Type;

/// The `online` section of settings.yaml.
struct OnlineSettings {
  static void Describe(Type<OnlineSettings>& type);

  /// What the game was started with.
  static OnlineSettings Current;

  /// The base address of the game and mediation server. Empty starts the built-in one.
  std::string server;
  /// A PEM file to trust in place of the system's authorities.
  std::string trustedCertificate;
  float timeoutSeconds = 0;
  /// Any page that answers a plain GET. Empty asks the server.
  std::string connectivityProbeURL;
  /// Mixed into a new device's credentials.
  std::string loginPrefix;
  std::string passwordSeparator;
};

}  // namespace voidlark
