// The rows of the leaderboard window. Their kinds differ only in how they write a score.
#pragma once

#include <optional>

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "server/records.h"

namespace voidlark {

class Image;
class Text;

class LeaderboardRecord : public Component {
 public:
  static void Describe(Type<LeaderboardRecord>& type);

  Ref<Text> placeText, nameText, scoreText;
  /// These two mark the player's own row.
  Ref<Image> background, positionBackground;
  Picture normalBackground, playerBackground, normalPositionBackground, playerPositionBackground;

  std::optional<wire::LeaderboardObject> Data;

  /// Shows the entry, or hides the row if there is none.
  void Initialize(std::optional<wire::LeaderboardObject> data);
  bool IsPlayer() const;

 private:
  /// At most one decimal.
  virtual float Score(float value) const { return std::round(value * 10) / 10; }
};

/// Without the fraction that orders equal counts.
class AdventureStarsRecord final : public LeaderboardRecord {
  float Score(float value) const override { return std::floor(value); }
};

class PvpScoreRecord : public LeaderboardRecord {
  float Score(float value) const override { return std::nearbyint(value); }
};

class SurvivalPointsRecord final : public PvpScoreRecord {};

}  // namespace voidlark
