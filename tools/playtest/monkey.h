#pragma once

namespace voidlark::playtest {

class Device;

/// Taps, drags, types and switches away at random, and prints how long it played. Throws if the game stays on one
/// screen for a minute of it.
void RunMonkey(Device& device, float seconds);

}  // namespace voidlark::playtest
