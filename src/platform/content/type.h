// What content may set and call on each class.
#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/content/codec.h"

namespace voidlark {

/// An argument of a call made from content. An enum travels as its number, a component as its object.
using Argument = std::variant<bool, int, float, std::string, Ref<SceneObject>>;

/// How to read, copy and remap one type of field.
struct FieldKind {
  const std::type_info* type;
  void (*read)(const Value&, void* field, const Reader&);
  void (*copy)(const void* from, void* to);
  void (*remap)(void* field, const CopyMap&);
};

struct FieldInfo {
  std::string name;
  const FieldKind* kind;
  /// From the owner (a `Component*`, or a pointer to the record) and `offset` to the field's address.
  void* (*locate)(void* owner, std::ptrdiff_t offset);
  std::ptrdiff_t offset;
  bool required = false;

  /// Content must give this field a value.
  FieldInfo& Required() { return required = true, *this; }

  void* In(void* owner) const { return locate(owner, offset); }
  /// The field of a component if it is a T, else null.
  template <class T>
  T* As(Component& owner) const {
    return *kind->type == typeid(T) ? static_cast<T*>(In(&owner)) : nullptr;
  }
};

struct MethodInfo {
  using ReadArgument = Argument (*)(const Value&, const Reader&);
  /// The component is null for a static method.
  using Call = std::function<void(Component*, std::span<const Argument>)>;

  std::string name;
  std::vector<ReadArgument> parameters;
  Call call;
  bool is_static = false;
};

/// The description of one component class or record.
class TypeInfo {
 public:
  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method, size_t parameter_count) const;

  FieldInfo& AddField(std::string_view field, const FieldKind* kind, void* (*locate)(void*, std::ptrdiff_t),
                      std::ptrdiff_t offset);
  void AddMethod(std::string_view method, bool is_static, std::initializer_list<MethodInfo::ReadArgument> parameters,
                 MethodInfo::Call call);

  void ReadFields(const Value& map, void* owner, const Reader& reader) const;
  void RemapFields(void* owner, const CopyMap& map) const;

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  // Components only.
  size_t index = 0;
  int priority = 0;
  Component* (*create)() = nullptr;
};

namespace detail {

std::string ClassName(const std::type_info& type);
Component& FittingComponent(const Argument& object, bool (*fits)(Component&));

template <class M>
inline constexpr FieldKind kFieldKind{
    &typeid(M),
    [](const Value& value, void* field, const Reader& r) { Codec<M>::Read(value, *static_cast<M*>(field), r); },
    [](const void* from, void* to) { *static_cast<M*>(to) = *static_cast<const M*>(from); },
    [](void* field, const CopyMap& map) { RemapRefs(*static_cast<M*>(field), map); }};

template <class P>
struct Parameter {
  using Stored = std::conditional_t<std::is_enum_v<P>, int,
                                    std::conditional_t<std::is_same_v<P, std::string_view>, std::string, P>>;
  static Argument Read(const Value& value, const Reader& reader) {
    return Stored(reader.Read<std::conditional_t<std::is_enum_v<P>, P, Stored>>(value));
  }
  static P From(const Argument& argument) { return P(std::get<Stored>(argument)); }
};

template <class C>
requires(!std::is_same_v<C, SceneObject>) struct Parameter<Ref<C>> {
  static Argument Read(const Value& value, const Reader& reader) {
    return Ref<SceneObject>(reader.Read<Ref<C>>(value)->object());
  }
  static Ref<C> From(const Argument& argument) {
    return dynamic_cast<C*>(&FittingComponent(argument, [](Component& c) { return dynamic_cast<C*>(&c) != nullptr; }));
  }
};

}  // namespace detail

/// What a class's `static void Describe(Type<T>&)` fills in. Described fields are also what a copy takes over.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes over a base class's description. A class without a `Describe` of its own gets its base's anyway.
  template <class Base>
  void Extends() {
    Type<Base>(info_).Fill();
  }

  template <class M, class Owner>
  FieldInfo& Field(std::string_view name, M Owner::*member) {
    // A pointer to a data member is its offset.
    return info_.AddField(name, &detail::kFieldKind<M>, &Locate,
                          std::bit_cast<std::ptrdiff_t>(static_cast<M T::*>(member)));
  }

  /// Parameters may be bool, int, float, strings, enums and `Ref`s.
  template <class Result, class Owner, class... Params>
  void Method(std::string_view name, Result (Owner::*method)(Params...)) {
    AddMethod<Params...>(name, false,
                         [method](Component* self, auto&&... args) { (static_cast<T*>(self)->*method)(args...); });
  }
  template <class Result, class Owner, class... Params>
  void Method(std::string_view name, Result (Owner::*method)(Params...) const) {
    AddMethod<Params...>(name, false,
                         [method](Component* self, auto&&... args) { (static_cast<T*>(self)->*method)(args...); });
  }
  template <class Result, class... Params>
  void Method(std::string_view name, Result (*function)(Params...)) {
    AddMethod<Params...>(name, true, [function](Component*, auto&&... args) { function(args...); });
  }

  /// Classes with a lower priority wake, start and update first. The default is 0.
  void Priority(int priority) { info_.priority = priority; }

  /// Runs the nearest `Describe` of T.
  void Fill() { Fill(&T::Describe); }

 private:
  template <class Described>
  void Fill(void (*describe)(Type<Described>&)) {
    Type<Described> type(info_);
    describe(type);
  }

  static void* Locate(void* owner, std::ptrdiff_t offset) {
    using Owner = std::conditional_t<std::is_base_of_v<Entity, T>, Component, T>;
    return reinterpret_cast<std::byte*>(static_cast<T*>(static_cast<Owner*>(owner))) + offset;
  }

  template <class... Params, class Call>
  void AddMethod(std::string_view name, bool is_static, Call call) {
    info_.AddMethod(name, is_static, {&detail::Parameter<std::decay_t<Params>>::Read...},
                    [call](Component* self, [[maybe_unused]] std::span<const Argument> arguments) {
                      [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
                        call(self, detail::Parameter<std::decay_t<Params>>::From(arguments[kIndex])...);
                      }
                      (std::index_sequence_for<Params...>());
                    });
  }

  TypeInfo& info_;
};

/// A plain struct with a `Describe`; in content, a map of its fields.
template <class T>
requires(!ReadsItself<T> && requires { &T::Describe; }) struct Codec<T> {
  static const TypeInfo& Info() {
    static const TypeInfo info = [] {
      TypeInfo described;
      described.name = detail::ClassName(typeid(T));
      Type<T>(described).Fill();
      return described;
    }();
    return info;
  }
  static void Read(const Value& value, T& out, const Reader& reader) { Info().ReadFields(value, &out, reader); }
  static void Remap(T& record, const CopyMap& map) { Info().RemapFields(&record, map); }
};

}  // namespace voidlark
