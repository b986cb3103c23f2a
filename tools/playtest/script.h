#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace voidlark::playtest {

struct Word {
  std::string text;
  bool quoted = false;
};

/// One command of a script.
struct Line {
  /// "file:line", followed by the lines that included it.
  std::string place;
  std::string text;
  /// Never empty.
  std::vector<Word> words;
};

/// The commands of a script, with every `include` worked in. Throws, naming the place, on one that it cannot read.
std::vector<Line> ReadScript(const std::filesystem::path& file);

}  // namespace voidlark::playtest
