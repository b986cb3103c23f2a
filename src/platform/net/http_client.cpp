/*
 * Makes blocking HTTP requests through libcurl. Send checks whether a request may go out, borrows
 * a multi handle by way of a Lease, sets the options on a fresh easy handle and lets Perform drive
 * the transfer. The idle list is what calls share and change, under the mutex; a returned multi
 * handle keeps its connections open for a later request. Failures that libcurl reports leave as
 * HttpError.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "platform/net/reachability.h"
#include "platform/net/url.h"

namespace voidlark {
namespace {

// 8 * 1,048,576 = 8,388,608 bytes, which bounds the memory one reply body can take. A body of
// exactly this size still passes.
constexpr std::size_t kMaxReplyBytes = 8 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 20;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

// libcurl keeps a pointer to this list rather than a copy, so the caller must hold it until the
// transfer is over.
HeaderList HeadersOf(const HttpRequest& request) {
  HeaderList list(nullptr, curl_slist_free_all);
  const auto add = [&list](const std::string& line) {
    // A line break would end this header and turn the rest of the value into another one.
    if (line.find_first_of("\r\n") != std::string::npos) throw HttpError("a header may not span lines");
    // Appending returns the head to keep from now on. Releasing the old one first stops reset from
    // freeing nodes that the new head still leads to.
    list.reset(curl_slist_append(list.release(), line.c_str()));
  };
  for (const auto& [name, value] : request.headers) add(fmt::format("{}: {}", name, value));
  if (!request.json.empty()) add("Content-Type: application/json; charset=utf-8");
  return list;
}

// libcurl delivers the body in pieces and passes 1 as the unnamed size, so count is in bytes.
// Returning less than count makes the transfer end with a write error.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxReplyBytes) return 0;  // fails the transfer
  body.append(bytes, count);
  return count;
}

}  // namespace

/// One transfer on a multi handle borrowed from the client. Unlike a plain blocking transfer, it can be interrupted.
class HttpClient::Lease {
 public:
  explicit Lease(HttpClient& client) : client_(client) {
    const std::scoped_lock lock(client_.mutex_);
    // A multi handle is made only when none is idle, so there are never more than transfers once
    // running at the same time.
    if (client_.idle_.empty()) client_.idle_.push_back(curl_multi_init());
    multi_ = client_.idle_.back();
    client_.idle_.pop_back();
  }

  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  // Also runs when Set or Perform throws. Removing the transfer aborts it if it is unfinished, and
  // must come before its cleanup. The multi handle goes back last, so no other thread can borrow
  // it with this transfer attached.
  ~Lease() {
    curl_multi_remove_handle(multi_, transfer_);
    curl_easy_cleanup(transfer_);
    const std::scoped_lock lock(client_.mutex_);
    client_.idle_.push_back(multi_);
  }

  template <class Value>
  void Set(CURLoption option, Value value) {
    Check(curl_easy_setopt(transfer_, option, value));
  }

  /// The status of the reply.
  int Perform(const std::function<bool()>& cancelled) {
    curl_multi_add_handle(multi_, transfer_);
    int running = 0;
    while (curl_multi_perform(multi_, &running) == CURLM_OK && running > 0) {
      if (cancelled && cancelled()) throw HttpError("the request was cancelled");
      curl_multi_poll(multi_, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi_, &queued);
    // No message means that the loop stopped on a multi error before the transfer ended, which
    // counts as a failure too.
    Check(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    // An HTTP error status is still a reply: a 404 is returned, not thrown.
    long status = 0;
    curl_easy_getinfo(transfer_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

 private:
  static void Check(CURLcode code) {
    if (code != CURLE_OK) throw HttpError(curl_easy_strerror(code));
  }

  HttpClient& client_;
  CURLM* multi_ = nullptr;
  CURL* transfer_ = curl_easy_init();
};

HttpClient::HttpClient(Options options) : options_(std::move(options)) {
  // Runs once, even if several threads create clients, and the kept result makes later clients
  // throw as well after a failure.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) throw HttpError(curl_easy_strerror(started));
}

HttpClient::~HttpClient() {
  for (CURLM* multi : idle_) curl_multi_cleanup(multi);
}

HttpReply HttpClient::Send(const HttpRequest& request, const std::function<bool()>& cancelled) {
  if (!request.isPublic && !IsPrivateUrl(request.url)) {
    throw HttpError("a server on another machine must be reached over HTTPS");
  }
  if (!Reachability::IsSwitchedOn()) throw HttpError("there is no network");
  // Declared before the transfer, like the reply, so that both outlive it: libcurl holds pointers
  // to them.
  const HeaderList headers = HeadersOf(request);
  HttpReply reply;
  Lease transfer(*this);
  transfer.Set(CURLOPT_URL, request.url.c_str());
  transfer.Set(CURLOPT_PROTOCOLS_STR, "http,https");
  transfer.Set(CURLOPT_CUSTOMREQUEST, request.verb.c_str());
  transfer.Set(CURLOPT_HTTPHEADER, headers.get());
  // libcurl does not copy the body either. This option alone would make the request a POST, but
  // the custom verb set above prevails.
  if (!request.json.empty()) transfer.Set(CURLOPT_POSTFIELDS, request.json.c_str());
  // Only the first address was checked, so a request that is not public gets a redirect back as
  // its reply.
  transfer.Set(CURLOPT_FOLLOWLOCATION, long{request.isPublic});
  transfer.Set(CURLOPT_MAXREDIRS, kMaxRedirects);
  if (IsLoopbackUrl(request.url)) transfer.Set(CURLOPT_PROXY, "");  // a proxy would carry it off this machine
  if (!options_.trustedCertificate.empty()) {
    transfer.Set(CURLOPT_CAINFO, options_.trustedCertificate.c_str());
    // Clearing the directory as well keeps libcurl from accepting the system's authorities beside
    // the given certificate.
    transfer.Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  transfer.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
  // Requests run on several threads, where time-outs based on signals would be unsafe.
  transfer.Set(CURLOPT_NOSIGNAL, 1L);
  transfer.Set(CURLOPT_QUICK_EXIT, 1L);  // never wait for a host look-up that hangs
  transfer.Set(CURLOPT_WRITEFUNCTION, AppendToBody);
  transfer.Set(CURLOPT_WRITEDATA, &reply.body);
  reply.status = transfer.Perform(cancelled);
  return reply;
}

}  // namespace voidlark
