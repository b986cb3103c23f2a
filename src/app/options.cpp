/*
 * Turns the command line into one of two results: the options to start with, or an exit code when
 * there is nothing left to start. A refused line is reported on standard error and gives 2.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace voidlark {

std::variant<Options, int> ParseCommandLine(int argc, char** argv) {
  Options options{.audible = true};
  CLI::App app("Voidlark, a space shoot-'em-up. Drag with the mouse to fly; Escape goes back.", "voidlark");
  // An empty name would otherwise mean the default folder, which the player did not ask for.
  const CLI::Validator named([](const std::string& value) { return value.empty() ? "names no folder" : ""; }, "");
  app.add_option("--data-dir", options.data_dir, "Where the profile is kept (default: $XDG_DATA_HOME/voidlark)")
      ->type_name("DIR")
      ->check(named);
  app.add_option("--server", options.server, "The game server (default: a built-in one)")->type_name("URL");
  app.add_flag("--developer", options.developer, "Switch on the cheats and developer tools");
  app.set_version_flag("--version", "Voidlark " VOIDLARK_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& answer) {
    // Requests for help or the version arrive here. Success derives from ParseError, so this
    // handler must stay first.
    return app.exit(answer);
  } catch (const CLI::ParseError& error) {
    std::cerr << "voidlark: " << error.what() << " (see --help)\n";
    return 2;
  }
  return options;
}

}  // namespace voidlark
