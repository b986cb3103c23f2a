#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace voidlark {

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hash map with text keys that can be searched without building a string.
template <class T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

}  // namespace voidlark
