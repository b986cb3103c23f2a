/*
 * Declares the call that registers play's component types.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterPlay(Registry& registry);

}  // namespace voidlark
