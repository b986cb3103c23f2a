#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "online/pvp/i_pvp_unit.h"

namespace voidlark {

/// The player's history of duels, kept in a file of its own. Simulated opponents go by it: they take the player's time
/// for each wave as their mark, and grow stronger as the player wins.
class PvpStatistics {
 public:
  static constexpr int MaxGameCount = 10;
  static constexpr int MinDifficulty = 0, MaxDifficulty = 20;

  struct WaveStatistics {
    static constexpr std::string_view kStoredName = "PvpStatistics+WaveStatistics";
    static void Members(auto& self, auto& member) {
      member("id", self.id);
      member("averageTime", self.averageTime);
      member("finishCount", self.finishCount);
    }

    /// The wave's name.
    std::string id;
    float averageTime = 0;
    int finishCount = 0;

    bool HasTime() const { return finishCount > 0; }
    void UpdateTime(float time);
  };

  struct GameStatistics {
    static constexpr std::string_view kStoredName = "PvpStatistics+GameStatistics";
    static void Members(auto& self, auto& member) {
      member("victory", self.victory);
      member("resultID", self.resultID);
    }

    bool victory = false;
    PvpResultID resultID = PvpResultID::None;
  };

  static constexpr std::string_view kStoredName = "PvpStatistics";
  static void Members(auto& self, auto& member) {
    member("lifeDropDifficulty", self.lifeDropDifficulty);
    member("speedDifficulty", self.speedDifficulty);
    member("waves", self.waves);
    member("games", self.games);
  }

  /// Null until the first duel since launch.
  static inline std::unique_ptr<PvpStatistics> Instance;

  /// Loads `Instance` if there is none. A missing or damaged file gives the defaults.
  static void Initialize();
  static std::filesystem::path FilePath();

  /// Follows every result.
  int lifeDropDifficulty = 10;
  /// Stays put on a result that breaks a streak.
  int speedDifficulty = 10;
  std::vector<WaveStatistics> waves;
  /// The last results, oldest first.
  std::vector<GameStatistics> games;

  void AddGameResult(bool victory, PvpResultID resultID);
  /// Adds an entry for a name that is new. The next call may move it.
  WaveStatistics& GetWaveData(const std::string& waveID);
  /// A failure is logged, and leaves the file as it was.
  void Save() const;

 private:
  void Validate();
};

}  // namespace voidlark
