#pragma once

#include <string>
#include <string_view>

// Lengths of UTF-8 text in 16-bit units, as name limits count them: most characters are one unit, an emoji is two.

namespace voidlark {

int CountTextUnits(std::string_view text);

/// As many whole characters as fit.
std::string FirstTextUnits(std::string_view text, int units);

}  // namespace voidlark
