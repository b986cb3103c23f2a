/*
 * Declares the one call that registers the boss components.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterBosses(Registry& registry);

}  // namespace voidlark
