#pragma once

#include <string_view>

namespace voidlark {

class Component;
class SceneObject;
class TypeInfo;

/// A component class as content writes it: "Sprite", or "Sprite#2" for an object's second one.
struct ClassReference {
  explicit ClassReference(std::string_view text);

  /// Null if the object has none.
  Component* On(const SceneObject& object) const;

  const TypeInfo* type = nullptr;  ///< Null if no class has that name.
  int number = 1;
};

}  // namespace voidlark
