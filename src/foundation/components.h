/*
 * Declares the one function that registers the foundation's components.
 */
#pragma once

namespace voidlark {

// A forward declaration is enough for a reference parameter.
class Registry;

void RegisterFoundationComponents(Registry& registry);

}  // namespace voidlark
