/*
 * Lets callers register the pattern components without including their headers.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterPatterns(Registry& registry);

}  // namespace voidlark
