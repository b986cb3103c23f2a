#pragma once

#include <deque>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/core/singleton.h"
#include "platform/core/text_map.h"
#include "platform/scene/component.h"

namespace voidlark {

/// The component classes that content can name and code can add.
class Registry : public Singleton<Registry> {
 public:
  /// Registers classes under their own names: `registry.Add<Beacon, Mine>()`.
  template <class... T>
  void Add() {
    (Type<T>(Declare(typeid(T), []() -> Component* { return new T; })).Fill(), ...);
  }

  /// Null if there is none.
  const TypeInfo* Find(std::string_view name) const;
  /// Throws if the class is not registered.
  const TypeInfo& Of(const std::type_info& type) const;
  const std::deque<TypeInfo>& types() const { return types_; }

 private:
  TypeInfo& Declare(const std::type_info& type, Component* (*create)());

  std::deque<TypeInfo> types_;
  TextMap<const TypeInfo*> by_name_;
  std::unordered_map<std::type_index, const TypeInfo*> by_class_;
};

}  // namespace voidlark
