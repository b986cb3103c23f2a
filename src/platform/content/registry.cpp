/*
 * Keeps one TypeInfo for each registered component class and finds it by name or by C++ type. Add
 * declares a class here, then lets its Describe fill in the entry.
 */
#include "platform/content/registry.h"

namespace voidlark {

TypeInfo& Registry::Declare(const std::type_info& type, Component* (*create)()) {
  // A class keeps its index for the whole process, because `ComponentCast` remembers by it.
  static std::unordered_map<std::type_index, size_t> indices;

  const size_t index = indices.emplace(type, indices.size()).first->second;
  if (index >= detail::kMostClasses)
    throw std::logic_error("more classes of component than ComponentCast can tell apart");

  // Both maps point into types_, a deque, whose entries stay put as it grows.
  TypeInfo& info = types_.emplace_back();
  info.name = detail::ClassName(type);
  info.index = index;
  info.create = create;
  // Names carry no namespace, so two classes that differ only in theirs clash.
  if (!by_name_.emplace(info.name, &info).second) throw std::logic_error(info.name + " is registered twice");
  by_class_[type] = &info;
  return info;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  const auto found = by_name_.find(name);
  return found == by_name_.end() ? nullptr : found->second;
}

const TypeInfo& Registry::Of(const std::type_info& type) const {
  const auto found = by_class_.find(type);
  if (found == by_class_.end()) throw std::logic_error(detail::ClassName(type) + " is not registered");
  return *found->second;
}

}  // namespace voidlark
