#pragma once

#include <memory>
#include <string>

#include "platform/core/singleton.h"
#include "platform/net/http_client.h"
#include "platform/scene/background.h"

namespace voidlark {

/// The game's way out: the address of the server in use, and the one HTTP client that every request shares.
class Network : public Singleton<Network> {
 public:
  Network(std::string serverUrl, HttpClient::Options options);

  /// Without a trailing slash.
  static const std::string& ServerUrl() { return Get().server_url_; }

  /// Sends on a worker. The reply, or an HttpError, arrives in a later frame.
  static Pending<HttpReply> Send(HttpRequest request);

  /// The request as a blocking call, for a worker that goes on to read the reply. It gives up when the game closes.
  static std::function<HttpReply()> Prepare(HttpRequest request);

 private:
  std::string server_url_;
  std::shared_ptr<HttpClient> client_;
};

}  // namespace voidlark
