/*
 * Declares the single call that adds the developer components to a registry.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterDeveloperTools(Registry& registry);

}  // namespace voidlark
