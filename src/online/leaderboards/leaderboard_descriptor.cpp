/*
 * Binds a leaderboard's fields to content, with only the id required. The record header is
 * included because leaderboard_descriptor.h merely forward-declares rowTemplate's type.
 */
#include "online/leaderboards/leaderboard_descriptor.h"

#include "online/leaderboards/leaderboard_record.h"

namespace voidlark {

void LeaderboardDescriptor::Describe(Type<LeaderboardDescriptor>& type) {
  type.Field("id", &LeaderboardDescriptor::id).Required();
  type.Field("version", &LeaderboardDescriptor::version);
  type.Field("displayTitle", &LeaderboardDescriptor::displayTitle);
  type.Field("rowTemplate", &LeaderboardDescriptor::rowTemplate);
}

}  // namespace voidlark
