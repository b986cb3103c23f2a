#pragma once

#include <optional>
#include <string>
#include <string_view>

// Web addresses: what goes into their paths, and which of them may be trusted with a secret.

namespace voidlark {

/// False for "", "." and "..", which no escaping can keep from changing the path around them.
inline bool IsSegment(std::string_view text) { return !text.empty() && text != "." && text != ".."; }

/// Escapes text so that it stays one path segment. Throws std::invalid_argument if it cannot be one.
std::string EscapeSegment(std::string_view text);
/// Nothing if an escape is malformed.
std::optional<std::string> UnescapeSegment(std::string_view segment);

/// Whether a host name or numeric address is this machine.
bool IsLoopbackHost(std::string_view host);
bool IsLoopbackUrl(const std::string& url);

/// Whether nobody on the way can read a request: HTTPS, or plain HTTP that never leaves this machine.
bool IsPrivateUrl(const std::string& url);

}  // namespace voidlark
