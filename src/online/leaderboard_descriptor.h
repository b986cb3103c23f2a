#pragma once

#include <string>

#include "platform/content/type.h"

namespace voidlark {

/// Names one of the server's leaderboards.
// TODO: the rest comes with the leaderboards.
struct LeaderboardDescriptor {
  static void Describe(Type<LeaderboardDescriptor>& type) {
    type.Field("id", &LeaderboardDescriptor::id);
    type.Field("version", &LeaderboardDescriptor::version);
  }

  std::string id;
  int version = 0;
};

}  // namespace voidlark
