/*
 * Probes the network once on start and shows or hides the error object by the outcome. The probe
 * routine reports through a callback, so its caller decides what a failure looks like.
 */
#include "online/connection/check_internet.h"

#include "online/online_settings.h"
#include "platform/net/network.h"

namespace voidlark {

void checkInternet::Start() {
  StartRoutine(checkInternetConnection([this](bool connected) {
    netError->SetActive(!connected);
    Log::Info("IsConnected:{}", connected ? "True" : "False");
  }));
}

Routine checkInternet::checkInternetConnection(std::function<void(bool)> action) {
  const std::string& page = OnlineSettings::Current.connectivityProbeURL;
  const auto probe = Network::Send({.url = page.empty() ? Network::ServerUrl() + "/probe" : page, .isPublic = true});
  bool connected = false;
  try {
    const HttpReply reply = co_await probe;
    // The status alone decides, not the body. An error status or an HttpError leaves connected
    // false.
    connected = reply.status < kHttpFirstError;
  } catch (const HttpError& failure) {
    Log::Info("The connectivity probe failed: {}", failure.what());
  }
  action(connected);
}

}  // namespace voidlark
