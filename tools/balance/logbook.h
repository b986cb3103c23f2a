#pragma once

#include <filesystem>
#include <fstream>
#include <vector>

namespace voidlark::balance {

/// A level's stars are the difficulty of its next run.
enum class Difficulty { Normal, Hard, Insane };
enum class Outcome { Won, Lost, Stalled };

const char* NameOf(Difficulty difficulty);

/// One try at one level.
struct Flight {
  int level = 0;
  Difficulty difficulty = Difficulty::Normal;
  Outcome outcome = Outcome::Stalled;
  /// From the level's first frame to the last wave's end, or to the ship's.
  float seconds = 0;
  /// What each beaten wave took.
  std::vector<int> wave_seconds{};

  bool won() const { return outcome == Outcome::Won; }
};

/// Writes down each flight as a line of comma-separated values, with the profile's coins and first ship after it.
class Logbook {
 public:
  /// The lines go to the standard output, and to the file if one is named.
  explicit Logbook(const std::filesystem::path& file);

  void Enter(const Flight& flight);

 private:
  void Write(const std::string& line);

  std::ofstream file_;
};

}  // namespace voidlark::balance
