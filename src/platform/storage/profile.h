#pragma once

#include <string>
#include <variant>

#include "platform/core/text_map.h"

namespace voidlark {

using ProfileValue = std::variant<int, float, std::string>;

/// Everything that the player owns and has done, as typed keys.
using Profile = TextMap<ProfileValue>;

}  // namespace voidlark
