/*
 * Runs command lines through ParseCommandLine and compares exit code and printed text with a
 * table. Parse folds both outcomes, a code or parsed options, into one pair, so a single
 * comparison settles each case.
 */
#include "app/options.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace voidlark {
namespace {

/// The exit code, or 0 with the data folder; and what went to the error stream.
std::pair<int, std::string> Parse(std::vector<std::string> words) {
  // By convention argv[0] is the program's name, so the words under test start at index 1.
  words.insert(words.begin(), "voidlark");
  std::vector<char*> argv(words.size());
  std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });
  testing::internal::CaptureStderr();
  const auto parsed = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
  const std::string said = testing::internal::GetCapturedStderr();
  if (const int* code = std::get_if<int>(&parsed)) return {*code, said};
  // Success must also be silent: a message would be appended to the folder, giving more than
  // "saves", and fail the comparison.
  return {0, std::get<Options>(parsed).data_dir.string() + said};
}

TEST(OptionsTest, AWrongOptionGetsOneLineAndAnExitCode) {
  const struct {
    std::vector<std::string> words;
    int code;
    const char* said;
  } cases[] = {
      {{"--data-dir", "saves"}, 0, "saves"},
      {{}, 0, ""},
      {{"--data-dir", ""}, 2, "voidlark: --data-dir: names no folder (see --help)\n"},
      {{"--data-dir"}, 2, "voidlark: --data-dir: 1 required DIR missing (see --help)\n"},
      {{"--dada-dir", "saves"},
       2,
       "voidlark: The following arguments were not expected: saves --dada-dir (see --help)\n"},
  };
  for (const auto& [words, code, said] : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(words, " ")));
    EXPECT_EQ(Parse(words), std::pair(code, std::string(said)));
  }
}

}  // namespace
}  // namespace voidlark
