#include "server/game_server.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/endpoints.h"
#include "server/parse_number.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Each polling thread waits on many connections at once; a request is answered on the thread that read it, unless
/// it takes long.
constexpr unsigned kPollingThreads = 8;
/// Logins hash their passwords on these, so that a crowd of them holds up nobody else. With fewer, 200 logins at once
/// waited twice as long to be let in as they had on the eight workers of the server before.
constexpr unsigned kSlowThreads = 8;
constexpr int kSlowNiceness = 10;
constexpr unsigned kMaxConnections = 4000;
/// A connection that sends nothing for this long is closed, whatever it was doing.
constexpr unsigned kIdleSeconds = 10;
/// Holds the request's head and the reading buffer: a head that does not fit is refused before it is read further.
constexpr std::size_t kConnectionMemory = 2 * GameServer::kMaxHeadBytes;

constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kHeadersTooLarge = 431;
constexpr int kUnavailable = 503;

std::unique_ptr<Store> OpenStore(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) throw std::runtime_error("the data folder must not be an empty name");
  if (std::filesystem::create_directories(dataDir)) permissions(dataDir, std::filesystem::perms::owner_all);
  // The database's journals take its mode, so a file made for the owner alone keeps all of them so. An older file
  // is narrowed too, whoever made the folder.
  const std::filesystem::path file = dataDir / "server.db";
  if (const int made = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); made >= 0) ::close(made);
  for (const char* part : {"", "-wal", "-shm"}) {
    std::error_code absent;
    permissions(file.string() + part, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, absent);
  }
  return std::make_unique<Store>(file);
}

std::runtime_error CertificateError(const GameServer::Options& options) {
  return std::runtime_error(fmt::format("cannot use the certificate \"{}\" with the key \"{}\"",
                                        options.certificate.string(), options.privateKey.string()));
}

std::string ReadPem(const std::filesystem::path& file, const GameServer::Options& options) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.str().empty()) throw CertificateError(options);
  return text.str();
}

/// A listening socket that no second server can share: the library's own would take any free port only by chance.
int Listen(const std::string& host, int port) {
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) found = nullptr;
  int listening = -1;
  for (const addrinfo* address = found; address && listening < 0; address = address->ai_next) {
    listening = socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, address->ai_protocol);
    const int on = 1;
    if (listening >= 0 &&
        (setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
         bind(listening, address->ai_addr, address->ai_addrlen) != 0 || listen(listening, SOMAXCONN) != 0)) {
      ::close(listening);
      listening = -1;
    }
  }
  if (found) freeaddrinfo(found);
  if (listening < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", host, port));
  return listening;
}

int PortOf(int socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
  const auto port = address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                                  : reinterpret_cast<const sockaddr_in&>(address).sin_port;
  return ntohs(port);
}

struct HeadSize {
  std::size_t fields = 0;
  std::size_t bytes = 0;
};

MHD_Result CountField(void* counted, MHD_ValueKind, const char* name, const char* value) {
  auto& size = *static_cast<HeadSize*>(counted);
  ++size.fields;
  size.bytes += std::strlen(name) + (value ? std::strlen(value) : 0);
  return MHD_YES;
}

std::string_view Header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

/// What can be refused from the head alone, before any of the body is read.
std::optional<Reply> RefuseFromHead(MHD_Connection* connection, std::string_view method, std::string_view url) {
  HeadSize size{.bytes = method.size() + url.size()};
  MHD_get_connection_values(connection, MHD_HEADER_KIND, CountField, &size);
  if (size.fields > GameServer::kMaxHeaderFields || size.bytes > GameServer::kMaxHeadBytes)
    return ErrorReply(kHeadersTooLarge, "the request's headers are too large");
  // Chunks and compression would hide a body's size until it had been read.
  const bool bodyless = method == "GET" || method == "HEAD" || method == "DELETE";
  const std::string_view length = Header(connection, "Content-Length");
  if (!Header(connection, "Transfer-Encoding").empty() || !Header(connection, "Content-Encoding").empty() ||
      (!bodyless && length.empty())) {
    return ErrorReply(kLengthRequired, "a body must be sent as it is, with its length");
  }
  if (const auto bytes = wire::ParseNumber<std::uint64_t>(length); bytes && *bytes > GameServer::kMaxBodyBytes)
    return ErrorReply(kTooLarge, "the body is too large");
  return std::nullopt;
}

MHD_Result Send(MHD_Connection* connection, const Reply& reply) {
  MHD_Response* response =
      MHD_create_response_from_buffer(reply.json.size(), const_cast<char*>(reply.json.data()), MHD_RESPMEM_MUST_COPY);
  MHD_add_response_header(response, "Content-Type", "application/json; charset=utf-8");
  // A connection kept open would hold up the game's exit, and count against its address, until it timed out.
  MHD_add_response_header(response, "Connection", "close");
  const MHD_Result queued = MHD_queue_response(connection, reply.status, response);
  MHD_destroy_response(response);
  return queued;
}

/// Addresses are matched still escaped: an escaped slash does not divide segments.
std::size_t KeepEscapes(void*, MHD_Connection*, char* text) { return std::strlen(text); }

}  // namespace

/// Closes the connections whose request has not come whole within its deadline, however steadily it trickles in.
/// While the server is crowded with such connections, as from many addresses at once, the deadline shortens to what
/// any player's request needs, so that the crowd cannot keep the others out until it times out.
class RequestDeadlines {
 public:
  RequestDeadlines() : watcher_([this] { Watch(); }) {}

  ~RequestDeadlines() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    woken_.notify_one();
    watcher_.join();
  }

  void Opened(const void* connection, int socket) {
    const std::scoped_lock lock(mutex_);
    open_[connection] = {socket, Clock::now()};
  }

  /// The library calls this before it closes the socket, so that a closed socket's number is never shut again.
  void Done(const void* connection) {
    const std::scoped_lock lock(mutex_);
    open_.erase(connection);
  }

 private:
  struct Open {
    int socket;
    Clock::time_point opened;
  };

  static constexpr auto kLook = std::chrono::milliseconds(100);
  static constexpr std::size_t kCrowded = kMaxConnections / 2;
  static constexpr auto kCrowdedPatience = std::chrono::seconds(1);

  void Watch() {
    std::unique_lock lock(mutex_);
    while (!woken_.wait_for(lock, kLook, [this] { return stopping_; })) {
      const auto patience =
          open_.size() > kCrowded ? kCrowdedPatience : std::chrono::seconds(GameServer::kRequestSeconds);
      const auto now = Clock::now();
      std::erase_if(open_, [now, patience](const auto& entry) {
        // Shutting the socket down wakes its polling thread, which closes the connection as if the peer had.
        if (entry.second.opened + patience > now) return false;
        shutdown(entry.second.socket, SHUT_RDWR);
        return true;
      });
    }
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  bool stopping_ = false;
  std::map<const void*, Open> open_;
  std::thread watcher_;
};

/// Answers that take long, on threads of their own: their connections wait, suspended, while the polling threads go
/// on with the others.
class SlowAnswers {
 public:
  SlowAnswers() {
    for (unsigned i = 0; i < kSlowThreads; ++i) threads_.emplace_back([this] { Work(); });
  }

  ~SlowAnswers() { Stop(); }

  /// Answers whatever is still waiting with an error, so that every suspended connection is resumed before the
  /// library stops. The polling threads go on until then, so what they post from here on is answered at once.
  void Stop() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    woken_.notify_all();
    for (std::thread& thread : threads_) {
      if (thread.joinable()) thread.join();
    }
  }

  /// `answer` is given whether the server is stopping.
  void Post(std::function<void(bool)> answer) {
    {
      const std::scoped_lock lock(mutex_);
      if (!stopping_) {
        waiting_.push_back(std::move(answer));
        answer = nullptr;
      }
    }
    if (answer) return answer(true);
    woken_.notify_one();
  }

 private:
  void Work() {
    // Hashing yields the processor to the polling threads: a crowd of logins must not slow the others' answers.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kSlowNiceness);
    std::unique_lock lock(mutex_);
    while (true) {
      woken_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      const auto answer = std::move(waiting_.front());
      waiting_.pop_front();
      const bool stopping = stopping_;
      lock.unlock();
      answer(stopping);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable woken_;
  bool stopping_ = false;
  std::deque<std::function<void(bool)>> waiting_;
  std::vector<std::thread> threads_;
};

/// One request, from its head to its answer.
struct Exchange {
  std::optional<Reply> refusal;
  std::string body;
  /// Set once a slow answer is ready.
  std::optional<Reply> answered;
};

struct Callbacks {
  static MHD_Result Answer(void* server, MHD_Connection* connection, const char* url, const char* method, const char*,
                           const char* upload, std::size_t* uploadSize, void** context) {
    auto& self = *static_cast<GameServer*>(server);
    if (*context == nullptr) {
      auto* exchange = new Exchange{RefuseFromHead(connection, method, url)};
      *context = exchange;
      return exchange->refusal ? Send(connection, *exchange->refusal) : MHD_YES;
    }
    auto& exchange = *static_cast<Exchange*>(*context);
    if (exchange.refusal) {
      *uploadSize = 0;  // the refusal is on its way, and the body is not kept
      return MHD_YES;
    }
    if (*uploadSize > 0) {
      exchange.body.append(upload, *uploadSize);
      *uploadSize = 0;
      return MHD_YES;
    }
    if (exchange.answered) return Send(connection, *exchange.answered);
    self.deadlines_->Done(connection);
    // HEAD is answered as GET, and the library leaves out the body.
    const std::string_view verb = std::string_view(method) == "HEAD" ? "GET" : method;
    const Request asked{verb, url, std::string(Header(connection, "Token")), exchange.body};
    if (!TakesLong(asked)) return Send(connection, server::Answer(asked, *self.store_, self.options_.runs));
    MHD_suspend_connection(connection);
    self.slow_->Post([&self, &exchange, connection, verb = std::string(verb), target = std::string(url),
                      token = asked.token](bool stopping) {
      exchange.answered = stopping
                              ? ErrorReply(kUnavailable, "the server is stopping")
                              : server::Answer({verb, target, token, exchange.body}, *self.store_, self.options_.runs);
      MHD_resume_connection(connection);
    });
    return MHD_YES;
  }

  static void Completed(void*, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(*context);
    *context = nullptr;
  }

  static void Connection(void* server, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
    auto& deadlines = *static_cast<GameServer*>(server)->deadlines_;
    if (code == MHD_CONNECTION_NOTIFY_STARTED) {
      deadlines.Opened(connection, MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
    } else {
      deadlines.Done(connection);
    }
  }
};

GameServer::GameServer(Options options)
    : options_(std::move(options)),
      store_(OpenStore(options_.dataDir)),
      deadlines_(std::make_unique<RequestDeadlines>()),
      slow_(std::make_unique<SlowAnswers>()) {
  const bool secure = !options_.certificate.empty() || !options_.privateKey.empty();
  const std::string certificate = secure ? ReadPem(options_.certificate, options_) : "";
  const std::string key = secure ? ReadPem(options_.privateKey, options_) : "";
  const int listening = Listen(options_.host, options_.port);
  const int port = PortOf(listening);

  std::vector<MHD_OptionItem> settings{
      {MHD_OPTION_LISTEN_SOCKET, listening, nullptr},
      {MHD_OPTION_THREAD_POOL_SIZE, kPollingThreads, nullptr},
      {MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, nullptr},
      {MHD_OPTION_PER_IP_CONNECTION_LIMIT, kConnectionsPerAddress, nullptr},
      {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, nullptr},
      {MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory, nullptr},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&Callbacks::Completed), nullptr},
      {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&Callbacks::Connection), this},
      {MHD_OPTION_UNESCAPE_CALLBACK, reinterpret_cast<intptr_t>(&KeepEscapes), nullptr},
  };
  if (secure) {
    settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, const_cast<char*>(certificate.c_str())});
    settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, const_cast<char*>(key.c_str())});
  }
  settings.push_back({MHD_OPTION_END, 0, nullptr});
  const unsigned flags =
      MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | (secure ? MHD_USE_TLS : 0);
  daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &Callbacks::Answer, this, MHD_OPTION_ARRAY, settings.data(),
                             MHD_OPTION_END);
  if (!daemon_) {
    ::close(listening);
    if (secure) throw CertificateError(options_);
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", options_.host, options_.port));
  }
  const bool ipv6 = options_.host.find(':') != std::string::npos;
  url_ = fmt::format("{}://{}:{}", secure ? "https" : "http", ipv6 ? "[" + options_.host + "]" : options_.host, port);
}

GameServer::~GameServer() {
  slow_->Stop();  // resumes every connection that waits for it
  MHD_stop_daemon(daemon_);
}

}  // namespace voidlark::server
