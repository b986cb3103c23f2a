/*
 * Holds the running game's online settings in one static object and binds their keys. None is
 * marked required; an empty connectivityProbeURL, for one, sends the probe to the server instead.
 */
#include "online/online_settings.h"

#include "platform/content/type.h"

namespace voidlark {

OnlineSettings OnlineSettings::Current;

void OnlineSettings::Describe(Type<OnlineSettings>& type) {
  type.Field("server", &OnlineSettings::server);
  type.Field("trustedCertificate", &OnlineSettings::trustedCertificate);
  type.Field("timeoutSeconds", &OnlineSettings::timeoutSeconds);
  type.Field("connectivityProbeURL", &OnlineSettings::connectivityProbeURL);
  type.Field("loginPrefix", &OnlineSettings::loginPrefix);
  type.Field("passwordSeparator", &OnlineSettings::passwordSeparator);
}

}  // namespace voidlark
