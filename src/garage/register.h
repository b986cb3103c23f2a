/*
 * Declares the call that registers the garage's component types.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterGarage(Registry& registry);

}  // namespace voidlark
