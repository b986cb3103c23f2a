/*
 * Declares the call that adds the rendering components to a registry.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterRender(Registry& registry);

}  // namespace voidlark
