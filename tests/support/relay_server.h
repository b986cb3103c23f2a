#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "platform/net/http_client.h"
#include "support/test_servers.h"

namespace voidlark {

/// The real server behind a front that shows the test each request and reply and lets it change the reply.
class RelayServer {
 public:
  /// Called on a server thread, one request at a time.
  using Hook = std::function<void(const HttpRequest&, HttpReply&)>;

  explicit RelayServer(const std::filesystem::path& data) : real_(data) {}

  void SetHook(Hook hook);
  const std::string& url() const { return front_.url(); }
  /// All that the real server printed.
  const std::filesystem::path& log() const { return real_.log(); }

 private:
  /// The real server runs in a process of its own, started before any thread of the front. The playtests fork each
  /// launch of the game, and a fork copies the memory of the server's threads but not the threads, so that the leak
  /// checker would count it as lost there.
  class RealServer {
   public:
    explicit RealServer(const std::filesystem::path& data);
    RealServer(const RealServer&) = delete;
    RealServer& operator=(const RealServer&) = delete;
    ~RealServer();

    const std::string& url() const { return url_; }
    const std::filesystem::path& log() const { return log_; }

   private:
    std::filesystem::path log_;
    pid_t process_ = -1;
    std::string url_;
  };

  HttpReply Pass(const HttpRequest& request);

  std::mutex mutex_;
  Hook hook_;
  RealServer real_;
  HttpClient client_{{}};
  ScriptedServer front_{[this](const HttpRequest& request) { return Pass(request); }};
};

}  // namespace voidlark
