#pragma once

#include "playtest/script.h"

namespace voidlark::playtest {

class Device;

/// Plays a script to its end, or reports the line that failed and gives false. Each launch runs in a process of its
/// own, so that nothing but the stored files reaches the next one.
bool RunScript(Device& device, const std::vector<Line>& script);

}  // namespace voidlark::playtest
