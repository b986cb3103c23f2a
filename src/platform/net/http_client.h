#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace voidlark {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpUnauthorized = 401;
inline constexpr int kHttpFirstError = 400;

struct HttpRequest {
  std::string verb = "GET";
  std::string url{};
  std::map<std::string, std::string> headers{};
  /// The body; a request without one leaves it empty.
  std::string json{};
  /// Nothing in the request is secret, so it may leave the machine over plain HTTP and follow redirects.
  bool isPublic = false;
};

struct HttpReply {
  int status = 0;
  std::string body{};
};

/// No reply came: no connection, a time-out, an untrusted certificate. The message never quotes the request.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Sends web requests, verifying certificates and reusing connections. Any number of threads may share one.
class HttpClient {
 public:
  struct Options {
    /// For a whole request, from looking up the host to the last byte.
    std::chrono::milliseconds timeout{8000};
    /// A PEM file to trust in place of the system's authorities, for a server with a certificate of its own making.
    std::filesystem::path trustedCertificate{};
  };

  explicit HttpClient(Options options);
  ~HttpClient();

  /// Blocks until the reply is whole, so it belongs on a worker thread. Throws HttpError, also as soon as
  /// `cancelled` says so.
  HttpReply Send(const HttpRequest& request, const std::function<bool()>& cancelled = {});

 private:
  class Lease;

  const Options options_;
  std::mutex mutex_;
  std::vector<void*> idle_;  // libcurl multi handles, each with its open connections
};

}  // namespace voidlark
