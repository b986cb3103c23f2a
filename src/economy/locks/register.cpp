/*
 * Enters globalLockSystem, together with AttachTo, into the registry that the caller passes.
 */
#include "economy/locks/register.h"

#include "economy/global_lock_system.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterLocks(Registry& registry) { registry.Add<globalLockSystem, AttachTo>(); }

}  // namespace voidlark
