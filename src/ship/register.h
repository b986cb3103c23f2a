#pragma once

namespace voidlark {

class Registry;

void RegisterShip(Registry& registry);

}  // namespace voidlark
