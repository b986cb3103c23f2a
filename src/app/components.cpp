#include "app/components.h"

namespace voidlark {

void RegisterGameComponents([[maybe_unused]] Registry& registry) {}

}  // namespace voidlark
