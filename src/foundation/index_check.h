#pragma once

#include <iterator>
#include <string_view>

#include "platform/core/log.h"

namespace voidlark {

/// Whether an authored list has that entry. If not, it is logged under the list's name, and the caller skips its work.
template <class List>
bool CheckIndex(const List& list, int index, std::string_view list_name) {
  if (index >= 0 && index < std::ssize(list)) return true;
  Log::Fault("{} has {} entries and none at {}", list_name, std::size(list), index);
  return false;
}

}  // namespace voidlark
