/*
 * Parses the command line, then builds the game and its window and runs the main loop. A standard
 * exception after parsing becomes one line on the error stream and exit code 1.
 */
#include <iostream>

#include "app/game.h"
#include "platform/main_loop.h"
#include "platform/render/window.h"
#include "platform/storage/data_folder.h"

int main(int argc, char** argv) {
  using namespace voidlark;
  auto command_line = ParseCommandLine(argc, argv);
  if (const int* exit_code = std::get_if<int>(&command_line)) return *exit_code;

  try {
    Options& options = std::get<Options>(command_line);
    if (options.data_dir.empty()) options.data_dir = DataFolder::DefaultPath();
    // Declared first and so destroyed last, after the window and the game.
    const Display display;
    Game game(options);
    Window window({.title = "Voidlark", .icon = Picture::Named("branding/icon")});
    RunMainLoop(game.engine(), window);
  } catch (const std::exception& error) {
    std::cerr << "voidlark: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
