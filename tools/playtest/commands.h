#pragma once

#include "playtest/script.h"

namespace voidlark::playtest {

class Device;

/// Throws if the line names no command, so that a slip at the end of a script fails before the game is launched.
void CheckCommand(const Line& line);

/// Throws if the command fails.
void RunCommand(Device& device, const Line& line);

}  // namespace voidlark::playtest
