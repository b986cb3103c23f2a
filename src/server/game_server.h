#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace voidlark::server {

class Store;

/// The game and mediation server, answering on threads of its own for as long as it exists. The game runs one for
/// itself when it is given no address; `voidlark-server` runs one for several players. Its time is the
/// `DeviceClock`'s.
class GameServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 << 10;

  struct Options {
    /// Where `server.db` is kept.
    std::filesystem::path dataDir{};
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. With them the server speaks HTTPS.
    std::filesystem::path certificate{};
    std::filesystem::path privateKey{};
  };

  /// Returns once requests are being answered. Throws std::runtime_error with a line for the operator.
  explicit GameServer(Options options);
  ~GameServer();

  /// The base address, without a trailing slash.
  const std::string& url() const { return url_; }

 private:
  void Route();
  int Bind();

  const Options options_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<httplib::Server> http_;
  std::string url_;
  std::thread listener_;
};

}  // namespace voidlark::server
