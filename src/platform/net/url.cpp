/*
 * Escapes and unescapes path segments, and decides from scheme and host whether an address is
 * private. The address checks share UrlField, whose empty result for a malformed address is
 * neither a known scheme nor a loopback host, so such an address is refused.
 */
#include "platform/net/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace voidlark {
namespace {

/// Read by the parser that will send the request, so that the two cannot disagree. Empty for a malformed address.
std::string UrlField(const std::string& url, CURLUPart field) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), field, &text, 0) != CURLUE_OK) {
    return {};
  }
  // The temporary owner frees libcurl's buffer only after the returned string has been copied from
  // it.
  return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string EscapeSegment(std::string_view text) {
  if (!IsSegment(text)) {
    throw std::invalid_argument(fmt::format("\"{}\" cannot be a segment of an address", text));
  }
  std::string escaped;
  for (const char c : text) {
    // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
    // The cast keeps bytes above 127 from being formatted as negative numbers.
    escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return escaped;
}

// The result is not held to IsSegment: "%2E%2E" comes back as "..".
std::optional<std::string> UnescapeSegment(std::string_view segment) {
  std::string text;
  for (std::size_t i = 0; i < segment.size(); ++i) {
    if (segment[i] != '%') {
      text += segment[i];
      continue;
    }
    const std::string_view digits = segment.substr(i + 1, 2);
    unsigned char byte = 0;
    // "%4" at the end is too short, and in "%4G" the parser stops before the G; both yield
    // nothing.
    if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end()) {
      return std::nullopt;
    }
    text += static_cast<char>(byte);
    i += 2;
  }
  return text;
}

bool IsLoopbackHost(std::string_view host) {
  if (host == "localhost" || host == "::1" || host == "[::1]") return true;
  in_addr address{};
  // Any IPv4 address whose first byte is 127 counts. The shift needs host byte order, hence ntohl.
  return inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

bool IsLoopbackUrl(const std::string& url) { return IsLoopbackHost(UrlField(url, CURLUPART_HOST)); }

bool IsPrivateUrl(const std::string& url) {
  const std::string scheme = UrlField(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopbackUrl(url));
}

}  // namespace voidlark
