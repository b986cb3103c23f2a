#pragma once

#include "online/pvp/pvp_opponent.h"

namespace voidlark {

/// A simulated opponent. It draws a time for each wave around the player's own average, and loses lives by chance; the
/// player's recent results set how fast and how careful it is.
class PvpAiPlayer final : public PvpOpponent {
 public:
  PvpAiPlayer() : PvpOpponent("AI", 0) {}

  /// The highest ship that an opponent of that level shows.
  static int GetBestShip(int difficulty, int maxDifficulty);
  /// A draw from a window that is `rangeMultiplier` of the range wide, and slides from its slow end to its fast one.
  static float GenerateWaveTime(float minWaveTime, float maxWaveTime, float speed, float rangeMultiplier);

  int SpeedDifficultyLevel() const { return speedDifficultyLevel; }

 private:
  void Start() override;
  void SetDifficulty();
  float DrawWaveTime() const;

  Routine Progress();
  Routine DropLives();
  Routine ChangeShips(int bestAvailableShip);

  int speedDifficultyLevel = 0;
  float speed = 0;
  /// Per mille.
  int lifeDropChance = 0;
};

}  // namespace voidlark
