#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

namespace httplib {
class Server;
}

namespace voidlark {

/// A fresh self-signed certificate and its key, as PEM files.
struct TestCertificate {
  /// `subject` is whom it is for, such as "IP:127.0.0.1".
  TestCertificate(const std::filesystem::path& stem, const char* subject);

  std::filesystem::path certificate;
  std::filesystem::path key;
};

/// A server on loopback that answers as the test says, for replies the real one never gives.
class ScriptedServer {
 public:
  /// Called on the server's thread, with the path as `url` and only the "Token" header.
  using Script = std::function<HttpReply(const HttpRequest&)>;

  explicit ScriptedServer(Script script);
  ~ScriptedServer();

  const std::string& url() const { return url_; }

 private:
  std::unique_ptr<httplib::Server> http_;
  std::string url_;
  std::thread listener_;
};

/// A port that takes connections and never answers.
class SilentServer {
 public:
  SilentServer();
  SilentServer(const SilentServer&) = delete;
  ~SilentServer();

  const std::string& url() const { return url_; }

 private:
  int socket_;
  std::string url_;
};

/// Nothing listens there.
inline constexpr const char* kDeadServerUrl = "http://127.0.0.1:1";

}  // namespace voidlark
