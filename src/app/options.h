#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace voidlark {

/// How the game is started.
struct Options {
  /// Empty for a temporary one.
  std::filesystem::path data_dir;
  /// Takes the place of the address in the settings.
  std::string server;
  /// The cheat switch.
  bool developer = false;
  bool audible = false;
};

/// The options, or the exit code when the command line has been answered or refused.
std::variant<Options, int> ParseCommandLine(int argc, char** argv);

}  // namespace voidlark
