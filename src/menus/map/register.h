/*
 * Declares the single call that registers the map screens' components.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterMaps(Registry& registry);

}  // namespace voidlark
