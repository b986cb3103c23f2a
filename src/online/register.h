/*
 * Declares the call that adds the online types to a registry.
 */
#pragma once

namespace voidlark {

// A forward declaration is enough for a reference.
class Registry;

void RegisterOnline(Registry& registry);

}  // namespace voidlark
