#pragma once

#include <string>
#include <vector>

namespace voidlark {

/// Replaces each letter of every listed word with a star, wherever it stands in the text and whatever its case, also
/// when digits or signs pose as letters ("sh1t"). The words are lower-case ASCII, three letters or more.
std::string MaskWords(std::string text, const std::vector<std::string>& words);

}  // namespace voidlark
