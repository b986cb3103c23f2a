#include "app/components.h"

#include "online/register.h"

namespace voidlark {

void RegisterGameComponents(Registry& registry) { RegisterOnline(registry); }

}  // namespace voidlark
