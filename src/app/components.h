#pragma once

namespace voidlark {

class Registry;

/// Registers the components of every game folder.
void RegisterGameComponents(Registry& registry);

}  // namespace voidlark
