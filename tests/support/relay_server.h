#pragma once

#include <filesystem>
#include <functional>
#include <mutex>

#include "platform/net/http_client.h"
#include "server/game_server.h"
#include "support/test_servers.h"

namespace voidlark {

/// The real server, behind a front that shows the test each request and reply and lets it change the reply.
class RelayServer {
 public:
  /// Called on a server thread, one request at a time.
  using Hook = std::function<void(const HttpRequest&, HttpReply&)>;

  explicit RelayServer(const std::filesystem::path& data) : real_(server::GameServer::Options{.dataDir = data}) {}

  void SetHook(Hook hook) {
    const std::scoped_lock lock(mutex_);
    hook_ = std::move(hook);
  }
  const std::string& url() const { return front_.url(); }

 private:
  HttpReply Pass(const HttpRequest& request) {
    HttpReply reply;
    try {
      reply = client_.Send({request.verb, real_.url() + request.url, request.headers, request.json});
    } catch (const HttpError&) {
      reply = {503, ""};
    }
    const std::scoped_lock lock(mutex_);
    if (hook_) hook_(request, reply);
    return reply;
  }

  std::mutex mutex_;
  Hook hook_;
  server::GameServer real_;
  HttpClient client_{{}};
  ScriptedServer front_{[this](const HttpRequest& request) { return Pass(request); }};
};

}  // namespace voidlark
