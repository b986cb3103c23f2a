#pragma once

#include <iterator>

namespace voidlark {

/// The item at an index that may come from a profile or a server; out of range, an empty one (0, "", no object).
template <class List>
typename List::value_type ItemOrEmpty(const List& list, int index) {
  return index >= 0 && index < std::ssize(list) ? list[index] : typename List::value_type{};
}

}  // namespace voidlark
