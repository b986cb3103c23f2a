#include "menus/components.h"

#include "menus/setup.h"
#include "platform/content/registry.h"

namespace voidlark {

void RegisterMenusComponents(Registry& registry) { registry.Add<setup>(); }

}  // namespace voidlark
