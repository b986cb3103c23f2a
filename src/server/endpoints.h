#pragma once

#include <string>
#include <string_view>

#include "server/playable_run.h"

// What the server answers to each address, and who may ask. docs/server.md lists the endpoints.

namespace voidlark::server {

class Store;

struct Request {
  std::string_view verb;
  /// As sent, still escaped: an escaped slash does not divide segments.
  std::string_view target;
  std::string token;
  std::string_view body;
};

struct Reply {
  int status = 200;
  std::string json;
};

Reply ErrorReply(int status, std::string message);

/// Whether its answer takes long, as a login's hashing of the password does.
bool TakesLong(const Request& request);

/// Never throws: whatever goes wrong becomes an error reply.
Reply Answer(const Request& request, Store& store, const wire::RunRules& runs);

}  // namespace voidlark::server
