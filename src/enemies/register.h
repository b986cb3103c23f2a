#pragma once

namespace voidlark {

class Registry;

/// The enemies, their shots and formations, and the waves that bring them.
void RegisterEnemyComponents(Registry& registry);

}  // namespace voidlark
