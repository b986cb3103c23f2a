/*
 * Declares the function that adds the animation components to a registry.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace voidlark
