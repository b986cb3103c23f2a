#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/options.h"
#include "playtest/script.h"

namespace voidlark {

/// Writes a playtest script to `file` and reads it back. Each "@" stands for the folder of the playtests, so that the
/// script can include their shared steps.
std::vector<playtest::Line> WriteScript(const std::filesystem::path& file, std::string text);

struct Played {
  bool passed;
  /// All that the driver and the game printed, which stays out of the test's own output.
  std::string output;
};

/// Plays the script on a new device, with seed 1.
Played PlayQuietly(const Options& options, const std::vector<playtest::Line>& script);

}  // namespace voidlark
