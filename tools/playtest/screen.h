// The screen in words.
#pragma once

#include <string>
#include <vector>

namespace voidlark::playtest {

/// Every label in sight, on the canvas or in the world, without rich-text tags.
std::vector<std::string> ShownTexts();

/// The scene, its texts and its controls with their places and states, a line each.
std::string DescribeScreen();

}  // namespace voidlark::playtest
