/*
 * Declares the single call that registers the menus' component types.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterMenusComponents(Registry& registry);

}  // namespace voidlark
