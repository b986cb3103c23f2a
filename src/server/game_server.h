#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/playable_run.h"

struct MHD_Daemon;

namespace voidlark::server {

class Store;
class RequestDeadlines;
class SlowAnswers;

/// The game and mediation server, answering on threads of its own for as long as it exists. The game runs one for
/// itself when it is given no address; `voidlark-server` runs one for several players. Its time is the
/// `DeviceClock`'s.
///
/// Strangers must not be able to stop it for everybody: connections wait on a few polling threads rather than each
/// holding a worker, a request must arrive whole within a deadline, one address holds only so many connections, and
/// a request's head is refused once it outgrows a fixed amount of memory.
class GameServer {
 public:
  static constexpr std::size_t kMaxBodyBytes = 64 << 10;
  /// What one request may carry before its body, refused with 431 beyond.
  static constexpr std::size_t kMaxHeaderFields = 64;
  static constexpr std::size_t kMaxHeadBytes = 16 << 10;
  /// Open connections from one address; those beyond are closed as they come.
  static constexpr unsigned kConnectionsPerAddress = 16;
  /// From a connection's opening to the last byte of its request.
  static constexpr int kRequestSeconds = 10;

  struct Options {
    /// Where `server.db` is kept.
    std::filesystem::path dataDir{};
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. With them the server speaks HTTPS.
    std::filesystem::path certificate{};
    std::filesystem::path privateKey{};
    /// Uploaded runs that break them are turned down.
    wire::RunRules runs{};
  };

  /// Returns once requests are being answered. Throws std::runtime_error with a line for the operator.
  explicit GameServer(Options options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  /// The base address, without a trailing slash.
  const std::string& url() const { return url_; }

 private:
  /// The library's callbacks.
  friend struct Callbacks;

  const Options options_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<RequestDeadlines> deadlines_;
  std::unique_ptr<SlowAnswers> slow_;
  std::string url_;
  MHD_Daemon* daemon_ = nullptr;
};

}  // namespace voidlark::server
