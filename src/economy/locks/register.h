/*
 * Declares the locks' registration call; a forward-declared Registry is enough for it.
 */
#pragma once

namespace voidlark {

class Registry;

void RegisterLocks(Registry& registry);

}  // namespace voidlark
