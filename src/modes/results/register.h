/*
 * Declares the call that registers this folder's components with a Registry.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterResults(Registry& registry);

}  // namespace voidlark
