#pragma once

#include <string>

#include "platform/content/type.h"

namespace voidlark {

class LeaderboardRecord;

/// One of the server's leaderboards, and how it is shown: a row of tables/leaderboards.
struct LeaderboardDescriptor {
  static void Describe(Type<LeaderboardDescriptor>& type);

  std::string id;
  int version = 0;
  std::string displayTitle;
  Ref<LeaderboardRecord> rowTemplate;
};

}  // namespace voidlark
