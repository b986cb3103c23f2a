#include "server/game_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <stdexcept>

#include "server/endpoints.h"
#include "server/store.h"

namespace voidlark::server {
namespace {

using Handled = httplib::Server::HandlerResponse;

constexpr std::size_t kWorkerThreads = 8;
constexpr int kLengthRequired = 411;
constexpr int kTooLarge = 413;
constexpr int kHeadersTooLarge = 431;
/// The game sends a handful of short headers. The library itself refuses a line over 8 KB, but not a thousand lines.
constexpr std::size_t kMaxHeaderFields = 64;
constexpr std::size_t kMaxHeadBytes = 16 << 10;

std::unique_ptr<Store> OpenStore(const std::filesystem::path& dataDir) {
  if (std::filesystem::create_directories(dataDir)) permissions(dataDir, std::filesystem::perms::owner_all);
  return std::make_unique<Store>(dataDir / "server.db");
}

std::unique_ptr<httplib::Server> MakeHttpServer(const GameServer::Options& options) {
  if (options.certificate.empty() && options.privateKey.empty()) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
  if (!server->is_valid()) {
    throw std::runtime_error(fmt::format("cannot use the certificate \"{}\" with the key \"{}\"",
                                         options.certificate.string(), options.privateKey.string()));
  }
  return server;
}

Handled Send(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  response.set_content(reply.json, "application/json; charset=utf-8");
  return Handled::Handled;
}

std::size_t HeadBytes(const httplib::Request& request) {
  std::size_t bytes = request.method.size() + request.target.size();
  for (const auto& [name, value] : request.headers) bytes += name.size() + value.size();
  return bytes;
}

/// The library's size limit looks only at the declared length, which chunks and compression get around.
Handled RefuseUnboundedRequest(const httplib::Request& request, httplib::Response& response) {
  if (request.headers.size() > kMaxHeaderFields || HeadBytes(request) > kMaxHeadBytes)
    return Send(ErrorReply(kHeadersTooLarge, "the request's headers are too large"), response);
  const bool bodyless = request.method == "GET" || request.method == "DELETE";
  if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
      (!bodyless && !request.has_header("Content-Length"))) {
    return Send(ErrorReply(kLengthRequired, "a body must be sent as it is, with its length"), response);
  }
  return Handled::Unhandled;
}

/// What the library itself turns down is answered with the error record too.
Handled ExplainError(const httplib::Request&, httplib::Response& response) {
  if (!response.body.empty()) return Handled::Handled;
  return Send(ErrorReply(response.status, response.status == kTooLarge ? "the body is too large" : "bad request"),
              response);
}

}  // namespace

GameServer::GameServer(Options options)
    : options_(std::move(options)), store_(OpenStore(options_.dataDir)), http_(MakeHttpServer(options_)) {
  Route();
  const int port = Bind();
  const bool ipv6 = options_.host.find(':') != std::string::npos;
  url_ = fmt::format("{}://{}:{}", options_.certificate.empty() ? "http" : "https",
                     ipv6 ? "[" + options_.host + "]" : options_.host, port);
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  // A stop that came before the listener was running would be lost.
  while (!http_->is_running()) std::this_thread::yield();
}

GameServer::~GameServer() {
  http_->stop();
  listener_.join();
}

void GameServer::Route() {
  const httplib::Server::Handler answer = [this](const httplib::Request& request, httplib::Response& response) {
    const Request asked{request.method, request.target, request.get_header_value("Token"), request.body};
    Send(Answer(asked, *store_), response);
  };
  http_->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
  http_->set_pre_routing_handler(RefuseUnboundedRequest);
  http_->set_error_handler(httplib::Server::HandlerWithResponse(ExplainError));
  http_->set_payload_max_length(kMaxBodyBytes);
  // A connection kept open would hold a worker, and hold up the game's exit, until it timed out.
  http_->set_keep_alive_max_count(1);
  http_->set_tcp_nodelay(true);
  http_->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
}

int GameServer::Bind() {
  int listening = -1;
  // The library's default would let a second server share the port and take half the players.
  http_->set_socket_options([&listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  const int port = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                                      : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
  http_->set_socket_options(nullptr);
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on {} port {}", options_.host, options_.port));
  listen(listening, SOMAXCONN);  // the library queues only five connections
  return port;
}

}  // namespace voidlark::server
