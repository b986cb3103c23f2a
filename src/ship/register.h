#pragma once

namespace voidlark {

class Registry;

void RegisterShip(Registry& registry);
/// The drones and shields; part of `RegisterShip`.
void RegisterCompanions(Registry& registry);

}  // namespace voidlark
