// What is authored for each format of a duel, in tables/pvp_formats.
#pragma once

#include <vector>

#include "platform/content/type.h"

namespace voidlark {

/// The format, and whether the opponents are simulated or recorded. Runs carry these names.
enum class PvpGameMode { Ai1v1, Ai1v3, Ai2v2, Player1v1 = 100, Player1v3, Player2v2 };

inline bool HasRecordedOpponents(PvpGameMode mode) { return mode >= PvpGameMode::Player1v1; }
inline bool HasTeams(PvpGameMode mode) { return mode == PvpGameMode::Ai2v2 || mode == PvpGameMode::Player2v2; }

struct PvpRules {
  static void Describe(Type<PvpRules>& type);

  /// One draw from a pool.
  struct Wave {
    static void Describe(Type<Wave>& type);
    static constexpr int PoolMin = 1, PoolMax = 5;

    int pool = PoolMin;
    bool isBoss = false;
  };

  /// Its first wave has its own health, and each further one `healthMultiplier` times the factor of the one before.
  struct Section {
    static void Describe(Type<Section>& type);

    float healthMultiplier = 1.1f;
    std::vector<Wave> waves;
  };

  /// The player included.
  int playerCount = 2;
  float timeLimit = 300;
  /// The seconds that the last pilot alive has for overtaking a fallen leader.
  float deathTimeLimit = 45;
  /// A lead of this many waves ends the match.
  int gameOverWaveDifference = 6;
  int playerLives = 3;

  // Simulated opponents
  /// The share of a wave's range of times over which one opponent's draws scatter.
  float aiWaveTimeRangeMultiplier = 0.15f;
  /// Per mille, about once a second.
  int aiShipChangeChance = 25;
  /// Each opponent's level is the player's, plus something between these.
  int minDifficultyOffset = -1, maxDifficultyOffset = 1;

  std::vector<Section> sections;
};

/// How well simulated opponents fly, by the level that `PvpStatistics` keeps.
struct PvpDifficultyData {
  static void Describe(Type<PvpDifficultyData>& type);

  struct Difficulty {
    static void Describe(Type<Difficulty>& type);

    /// 0 is the slow end of a wave's range of times, 1 the fast end.
    float speed = 0;
    /// Per mille, about once a second.
    int lifeDropChance = 0;
  };

  std::vector<Difficulty> difficulties;

  int DifficultyCount() const { return static_cast<int>(difficulties.size()); }
  int MaxDifficulty() const { return DifficultyCount() - 1; }
  /// A level beyond the table reads its nearest end.
  Difficulty GetDifficulty(int level) const;
};

}  // namespace voidlark
