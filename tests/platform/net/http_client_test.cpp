/*
 * Checks which addresses may be used without encryption and how the client gives up on bad servers
 * and bad requests. Local test servers play the other side: one never answers, the other sends a
 * scripted reply. Failures show up as an HttpError whose text names the cause.
 */
#include "platform/net/http_client.h"

#include <gmock/gmock.h>

#include "platform/net/url.h"
#include "support/test_servers.h"

namespace voidlark {
namespace {

using namespace std::chrono_literals;

auto FailsWith(const char* text) { return testing::ThrowsMessage<HttpError>(testing::HasSubstr(text)); }

TEST(Url, PlainHttpIsPrivateOnlyOnLoopback) {
  for (const char* url : {"https://example.org", "http://127.0.0.1:80/x", "http://localhost", "http://[::1]:9"}) {
    EXPECT_TRUE(IsPrivateUrl(url)) << url;
  }
  // Two of these merely begin with a loopback address: one goes on as a longer host name, and in
  // the other it is a user name before the @.
  for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                          "http://localhost.example.org", "ftp://127.0.0.1", "127.0.0.1", ""}) {
    EXPECT_FALSE(IsPrivateUrl(url)) << url;
  }
  EXPECT_THAT([] { HttpClient({}).Send({.url = "http://192.0.2.1/"}); }, FailsWith("HTTPS"));
}

TEST(HttpClient, GivesUpOnAServerThatHangs) {
  const SilentServer server;
  EXPECT_THAT([&] { HttpClient({.timeout = 50ms}).Send({.url = server.url()}); }, FailsWith("Timeout"));

  // Says yes on the fourth poll. With a timeout of an hour, only this can end the request.
  const auto closing = [polls = 0]() mutable { return ++polls > 3; };
  EXPECT_THAT([&] { HttpClient({.timeout = 1h}).Send({.url = server.url()}, closing); }, FailsWith("cancelled"));
}

TEST(HttpClient, RefusesEndlessRepliesAndForgedHeaders) {
  // Nine mebibytes, more than the client accepts in one reply.
  const ScriptedServer server([](const HttpRequest&) { return HttpReply{200, std::string(9 << 20, ' ')}; });
  HttpClient client({});
  EXPECT_THROW(client.Send({.url = server.url()}), HttpError);
  // The line break in the value would otherwise start a second header.
  EXPECT_THAT([&] { client.Send({.url = server.url(), .headers = {{"Token", "a\r\nHost: b"}}}); }, FailsWith("lines"));
}

}  // namespace
}  // namespace voidlark
