/*
 * Declares the one function that registers the game modes' components.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterModes(Registry& registry);

}  // namespace voidlark
