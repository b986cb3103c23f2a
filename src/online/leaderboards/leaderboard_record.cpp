/*
 * Fills one row of the leaderboard window from an entry, or hides it, so that a row object can
 * serve block after block. Row kinds override Score alone and share the rest, including the
 * player's highlight.
 */
#include "online/leaderboards/leaderboard_record.h"

#include "online/user/user_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"

namespace voidlark {

void LeaderboardRecord::Describe(Type<LeaderboardRecord>& type) {
  using Self = LeaderboardRecord;
  type.Field("placeText", &Self::placeText).Required();
  type.Field("nameText", &Self::nameText).Required();
  type.Field("scoreText", &Self::scoreText).Required();
  type.Field("background", &Self::background).Required();
  type.Field("positionBackground", &Self::positionBackground).Required();
  type.Field("normalBackground", &Self::normalBackground);
  type.Field("playerBackground", &Self::playerBackground);
  type.Field("normalPositionBackground", &Self::normalPositionBackground);
  type.Field("playerPositionBackground", &Self::playerPositionBackground);
}

bool LeaderboardRecord::IsPlayer() const {
  // The login is checked before the user is dereferenced.
  return Data && UserManager::IsLoggedIn() && Data->user_id == UserManager::User()->id;
}

void LeaderboardRecord::Initialize(std::optional<wire::LeaderboardObject> data) {
  // Stored before anything else, because IsPlayer and the window's ShownRanks read the entry from
  // here.
  Data = std::move(data);
  object().SetActive(Data.has_value());
  if (!Data) return;
  PrintTo(placeText, Data->position);
  // Names come with the entry, so markup in one is shown as text and not applied.
  nameText->rich = false;
  nameText->text = Data->name;
  PrintTo(scoreText, "{}", Score(Data->value));
  background->image = IsPlayer() ? playerBackground : normalBackground;
  positionBackground->image = IsPlayer() ? playerPositionBackground : normalPositionBackground;
}

}  // namespace voidlark
