/*
 * Declares the single call that registers the economy's component types.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterEconomy(Registry& registry);

}  // namespace voidlark
