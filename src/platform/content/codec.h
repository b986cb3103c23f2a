// How each kind of field is read from content, and how its references follow when its object is copied.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/content/value.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/scene/ref.h"

namespace voidlark {

class Component;
class SceneObject;

/// Pairs each original with its copy while a tree of objects is being copied.
class CopyMap {
 public:
  void Add(const Entity& original, Entity& copy) { copies_[&original] = &copy; }
  /// Null for something outside the tree.
  Entity* CopyOf(const Entity* original) const;

 private:
  std::unordered_map<const Entity*, Entity*> copies_;
};

/// Has `static void Read(const Value&, T&, const Reader&)`, and `static void Remap(T&, const CopyMap&)` if a T can hold
/// references. Most types need no codec of their own: give them `Describe` or `FromContent` instead.
template <class T>
struct Codec;

template <class T>
concept HoldsRefs = requires(T& value, const CopyMap& map) {
  Codec<T>::Remap(value, map);
};

template <class T>
void RemapRefs([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& map) {
  if constexpr (HoldsRefs<T>) Codec<T>::Remap(value, map);
}

/// Reads values on behalf of one object, from which paths are followed.
class Reader {
 public:
  /// For data that belongs to no object: its references can only name templates.
  Reader() = default;
  /// `roots` are the roots of the scene or template that is being built.
  Reader(SceneObject& self, std::span<SceneObject* const> roots) : self_(&self), roots_(roots) {}

  template <class T>
  T Read(const Value& value) const {
    T result{};
    Codec<T>::Read(value, result, *this);
    return result;
  }

  /// Null for data that belongs to no object.
  SceneObject* self() const { return self_; }
  /// The object that a path, a template id or an inline template names.
  SceneObject& Object(const Value& reference) const;
  /// The first component of that object that `fits`; a reference may pick one by ending in " Class" or " Class#2".
  Component& ComponentOf(const Value& reference, bool (*fits)(Component&), const std::type_info& wanted) const;
  /// The one object that `fits` in the smallest tree around this one that has any; null if none does.
  SceneObject* Nearest(const Value& reference, const std::function<bool(const SceneObject&)>& fits) const;

 private:
  SceneObject& Follow(const Value& reference, std::string_view path) const;

  SceneObject* self_ = nullptr;
  std::span<SceneObject* const> roots_;
};

// NOLINTBEGIN(bugprone-macro-parentheses): T names a type.
#define VOIDLARK_DECLARE_CODEC(T)                                \
  template <>                                                    \
  struct Codec<T> {                                              \
    static void Read(const Value& value, T& out, const Reader&); \
  }
VOIDLARK_DECLARE_CODEC(bool);
VOIDLARK_DECLARE_CODEC(int);
VOIDLARK_DECLARE_CODEC(float);
VOIDLARK_DECLARE_CODEC(double);
VOIDLARK_DECLARE_CODEC(std::string);
VOIDLARK_DECLARE_CODEC(Vec2);   // [x, y], or one number for both
VOIDLARK_DECLARE_CODEC(Vec3);   // [x, y] or [x, y, z]
VOIDLARK_DECLARE_CODEC(Color);  // "#rrggbb", "#rrggbbaa", [r, g, b, a] or a name in tables/colors
VOIDLARK_DECLARE_CODEC(Value);  // kept as written
#undef VOIDLARK_DECLARE_CODEC
// NOLINTEND(bugprone-macro-parentheses)

namespace detail {
int ReadEnum(const Value& value, std::span<const std::string_view> names);
}

/// By the name of one of its values, or by its number.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Value& value, E& out, const Reader&) {
    out = static_cast<E>(detail::ReadEnum(value, detail::kEnumNames<E>));
  }
};

/// A type that reads itself: `static T FromContent(const Value&)`, with a `const Reader&` after it if it wants one.
/// If it holds references it also has `void RemapRefs(const CopyMap&)`.
template <class T>
concept ReadsItself = requires(const Value& v) {
  T::FromContent(v);
}
|| requires(const Value& v, const Reader& r) { T::FromContent(v, r); };

template <ReadsItself T>
struct Codec<T> {
  static void Read(const Value& value, T& out, [[maybe_unused]] const Reader& reader) {
    if constexpr (requires { T::FromContent(value, reader); }) {
      out = T::FromContent(value, reader);
    } else {
      out = T::FromContent(value);
    }
  }
  static void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CopyMap& map) {
    if constexpr (requires { value.RemapRefs(map); }) value.RemapRefs(map);
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(const Value& value, Ref<T>& out, const Reader& reader) {
    if (value.is_null()) {
      out = nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      out = reader.Object(value);
    } else {
      const auto fits = [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; };
      out = dynamic_cast<T*>(&reader.ComponentOf(value, fits, typeid(T)));
    }
  }
  static void Remap(Ref<T>& ref, const CopyMap& map) {
    if (Entity* copy = map.CopyOf(dynamic_cast<const Entity*>(ref.get()))) ref = dynamic_cast<T*>(copy);
  }
};

namespace detail {
/// The items of a list, with each path that ends in "/*" replaced by the paths of that object's children.
std::vector<Value> ItemsOf(const Value& list, const Reader& reader);
}  // namespace detail

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Value& value, std::vector<T>& out, const Reader& reader) {
    out.clear();
    for (const Value& item : detail::ItemsOf(value, reader)) out.push_back(reader.Read<T>(item));
  }
  static void Remap([[maybe_unused]] std::vector<T>& items, [[maybe_unused]] const CopyMap& map) {
    if constexpr (HoldsRefs<T>) {
      for (T& item : items) RemapRefs(item, map);
    }
  }
};

template <class T, size_t kSize>
struct Codec<std::array<T, kSize>> {
  static void Read(const Value& value, std::array<T, kSize>& out, const Reader& reader) {
    const std::vector<Value> items = detail::ItemsOf(value, reader);
    if (items.size() != kSize) value.Fail("expected a list of " + std::to_string(kSize));
    for (size_t i = 0; i < kSize; ++i) Codec<T>::Read(items[i], out[i], reader);
  }
  static void Remap(std::array<T, kSize>& items, const CopyMap& map) {
    for (T& item : items) RemapRefs(item, map);
  }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
  static void Read(const Value& value, std::map<std::string, T, Order>& out, const Reader& reader) {
    out.clear();
    for (const auto& [key, item] : value.AsMap()) Codec<T>::Read(item, out[key], reader);
  }
  static void Remap(std::map<std::string, T, Order>& items, const CopyMap& map) {
    for (auto& entry : items) RemapRefs(entry.second, map);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Value& value, std::optional<T>& out, const Reader& reader) {
    out = value.is_null() ? std::nullopt : std::optional<T>(reader.Read<T>(value));
  }
  static void Remap(std::optional<T>& value, const CopyMap& map) {
    if (value) RemapRefs(*value, map);
  }
};

}  // namespace voidlark
