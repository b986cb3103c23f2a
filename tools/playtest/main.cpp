/*
 * Turns the command line into a device and plays one script on it, with the outcome as the exit
 * status. CLI11_PARSE returns from main itself for help or bad arguments, before any folder is
 * made. The script is read once the device exists, and an exception from either step reaches the
 * handler around main, which prints it and gives a failure status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/core/temporary_folder.h"
#include "playtest/device.h"
#include "playtest/runner.h"

int main(int argc, char** argv) try {
  using namespace voidlark;

  Options options;
  uint64_t seed = 1;
  playtest::Device::Kill kill;
  std::filesystem::path script;
  CLI::App app("Plays the game from a script, without a display. See docs/playtests.md.", "voidlark-playtest");
  app.add_option("--data-dir", options.data_dir, "Where the profile is kept (default: a temporary folder)")
      ->type_name("DIR");
  app.add_option("--seed", seed, "The same script and seed give the same run")->type_name("N");
  app.add_option("--server", options.server, "The game server (default: a built-in one)")->type_name("URL");
  app.add_option("--kill-in-frame", kill.frame, "Kill the driver and the game in that frame of a launch")
      ->type_name("N");
  app.add_option("--kill-after", kill.microseconds, "So many microseconds into that frame")->type_name("MICROSECONDS");
  app.add_flag("--developer", options.developer, "Switch on the cheats and developer tools");
  app.add_option("SCRIPT", script)->required()->type_name("");
  CLI11_PARSE(app, argc, argv);

  // Without replacing, so a value already set in the environment wins.
  setenv("VOIDLARK_LOG", "faults", /*replace=*/0);
  // Declared before the device, so it is destroyed after it. It stays empty when a folder was
  // given.
  std::optional<TemporaryFolder> temporary;
  if (options.data_dir.empty()) options.data_dir = temporary.emplace().path();
  playtest::Device device(options, seed, kill);
  return playtest::RunScript(device, playtest::ReadScript(script)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << "voidlark-playtest: " << error.what() << "\n";
  return EXIT_FAILURE;
}
