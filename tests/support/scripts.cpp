/*
 * Writes playtest scripts to disk and plays them with standard output and error diverted, at the
 * level of file descriptors, into a temporary file whose text is returned with the result.
 */
#include "support/scripts.h"

#include <unistd.h>

#include <cstdio>

#include "platform/storage/files.h"
#include "playtest/device.h"
#include "playtest/runner.h"

namespace voidlark {

std::vector<playtest::Line> WriteScript(const std::filesystem::path& file, std::string text) {
  // The search begins at the front again after each replacement, so the folder's path must not
  // contain an "@" itself.
  for (size_t at; (at = text.find('@')) != std::string::npos;) text.replace(at, 1, VOIDLARK_PLAYTESTS);
  ReplaceFile(file, text);
  return playtest::ReadScript(file);
}

Played PlayQuietly(const Options& options, const std::vector<playtest::Line>& script) {
  std::FILE* const output = std::tmpfile();
  std::fflush(nullptr);
  const int saved_out = dup(STDOUT_FILENO), saved_err = dup(STDERR_FILENO);
  dup2(fileno(output), STDOUT_FILENO);
  dup2(fileno(output), STDERR_FILENO);
  bool passed = false;
  {
    // The device is destroyed at the end of this block, while the output is still diverted, so
    // what it prints on the way out is caught too.
    playtest::Device device(options, 1);
    passed = playtest::RunScript(device, script);
  }
  std::fflush(nullptr);
  dup2(saved_out, STDOUT_FILENO);
  dup2(saved_err, STDERR_FILENO);
  close(saved_out);
  close(saved_err);

  // The duplicated descriptors share the stream's file offset, so its position is the number of
  // bytes printed.
  std::string printed(static_cast<size_t>(std::ftell(output)), '\0');
  std::rewind(output);
  printed.resize(std::fread(printed.data(), 1, printed.size(), output));
  std::fclose(output);
  return {passed, printed};
}

}  // namespace voidlark
