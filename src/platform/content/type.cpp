/*
 * Holds what content may set and call on a class, and applies it. Describe fills a TypeInfo
 * through AddField and AddMethod; ReadFields later uses it to move a map's values into an object,
 * and RemapFields runs each field's own remap. The functions in detail name a class and find the
 * component that a call passes.
 */
#include "platform/content/type.h"

#include <cxxabi.h>

#include "platform/scene/component.h"

namespace voidlark {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
  const auto found = std::ranges::find(fields, field, &FieldInfo::name);
  return found == fields.end() ? nullptr : &*found;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method, size_t parameter_count) const {
  // From the back: a class's own method hides its base's.
  const auto found = std::find_if(methods.rbegin(), methods.rend(), [&](const MethodInfo& candidate) {
    // Only the number of parameters tells overloads apart, not their types. Extends has to come
    // before a class's own methods for them to hide the base's.
    return candidate.name == method && candidate.parameters.size() == parameter_count;
  });
  return found == methods.rend() ? nullptr : &*found;
}

FieldInfo& TypeInfo::AddField(std::string_view field, const FieldKind* kind, void* (*locate)(void*, std::ptrdiff_t),
                              std::ptrdiff_t offset) {
  if (FindField(field)) throw std::logic_error(fmt::format("{} describes '{}' twice", name, field));
  // The reference holds only until the next AddField, which may move the vector's contents.
  return fields.emplace_back(FieldInfo{.name = std::string(field), .kind = kind, .locate = locate, .offset = offset});
}

void TypeInfo::AddMethod(std::string_view method, bool is_static,
                         std::initializer_list<MethodInfo::ReadArgument> parameters, MethodInfo::Call call) {
  methods.push_back({std::string(method), parameters, std::move(call), is_static});
}

void TypeInfo::ReadFields(const Value& map, void* owner, const Reader& reader) const {
  for (const auto& [key, value] : map.AsMap()) {
    if (const FieldInfo* field = FindField(key)) {
      // Null leaves the field with the value it already had.
      if (!value.is_null()) field->kind->read(value, field->In(owner), reader);
    } else if (!create || key != "enabled") {
      std::vector<std::string_view> names;
      for (const FieldInfo& known : fields) names.push_back(known.name);
      (value.is_null() ? map : value)
          .Fail(fmt::format("{} has no field '{}'; it has: {}", name, key, fmt::join(names, ", ")));
    }
  }
  for (const FieldInfo& field : fields) {
    // A missing key and one written as null both give null here, so neither satisfies a required
    // field.
    if (field.required && map[field.name].is_null()) map.Fail(fmt::format("{} needs '{}'", name, field.name));
  }
}

void TypeInfo::RemapFields(void* owner, const CopyMap& map) const {
  for (const FieldInfo& field : fields) field.kind->remap(field.In(owner), map);
}

std::string detail::ClassName(const std::type_info& type) {
  // __cxa_demangle allocates with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string_view name = full.get();
  // Without a colon rfind gives npos, and npos + 1 is 0, so the whole name is kept.
  return std::string(name.substr(name.rfind(':') + 1));
}

Component& detail::FittingComponent(const Argument& argument, bool (*fits)(Component&)) {
  // The argument holds the object alone, so the component is looked up again at each call.
  const SceneObject& object = *std::get<Ref<SceneObject>>(argument);
  for (const auto& component : object.components()) {
    if (fits(*component)) return *component;
  }
  throw EmptyRefError(object.path() + " has lost the component that a call passes");
}

}  // namespace voidlark
