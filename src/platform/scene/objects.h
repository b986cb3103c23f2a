// Making, finding and destroying scene objects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

namespace voidlark {

/// Where a new or reused object goes: `{.position = muzzle, .rotation = 90}`. What is left out is the original's own
/// local value. Position and rotation are the world's; `local_position` is the parent's.
struct Placement {
  Ref<SceneObject> parent;
  std::optional<Vec3> position;
  std::optional<float> rotation;
  std::optional<Vec3> local_position;
  std::optional<float> local_rotation;

  void ApplyTo(SceneObject& object) const;
};

/// The live, inactive object of content/templates/<id>.yaml. Throws if there is none.
Ref<SceneObject> LoadTemplate(std::string_view id);

/// Copies an object or template with its described fields and active flag, and wakes the copy before returning.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

/// At the end of the frame, or of the first frame after a scaled delay. Harmless twice and on an empty handle.
/// Destroying a component leaves its object.
void Destroy(Ref<Entity> entity, float delay = 0);
void DestroyImmediate(Ref<Entity> entity);

/// Makes the object's whole tree survive scene loads.
void KeepAcrossLoads(SceneObject& object);

/// The active object of that name, or at a path such as "Canvas/Title". Among several, the one active the longest.
Ref<SceneObject> Find(std::string_view name_or_path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

/// The roots of the current scene, active or not.
std::vector<Ref<SceneObject>> SceneRoots();
/// Every object, the inactive and the kept ones included; no templates.
std::vector<Ref<SceneObject>> AllObjects();

namespace detail {

SceneObject& ObjectOf(const Component& component);
/// Named with the class cast to, so that the component's class need be complete only where a cast is made.
template <class T, class C>
size_t TypeIndexOf(const C& component) {
  return component.type_index();
}
size_t ComponentIndexOf(const Component& component);
Component& ComponentAt(SceneObject& object, size_t index);

/// Visits the components on active objects whose class `matches`, until `visit` returns true. `matches` gets the
/// index of a class and its components, which it need not read.
void VisitActive(bool (*matches)(size_t type_index, const Chain<Component>& members),
                 const std::function<bool(Component&)>& visit);
/// The first component of exactly that class on an active object, enabled or not, if any.
Component* FirstActive(size_t type_index);

inline constexpr int32_t kNoT = INT32_MIN, kUnknownOffset = INT32_MAX;
/// Registry::Declare refuses any class past this many.
inline constexpr size_t kMostClasses = 1024;
/// For each class, by its index: where in it the class cast to lies, `kNoT`, or `kUnknownOffset` until a cast has
/// looked.
using CastOffsets = std::array<int32_t, kMostClasses>;

/// A row of unknown offsets, in memory that is already written.
CastOffsets& NewCastOffsets();

template <class T>
CastOffsets& OffsetsOfT() {
  static CastOffsets& offsets = NewCastOffsets();
  return offsets;
}

/// Where in a component of the class with that index a T lies, or `kNoT`. The first time for each class, one of its
/// components, from `sample()`, is cast to find out; a class's index is that of the most derived class, so the T is
/// always as far from the component's start.
template <class T, class Sample>
int32_t OffsetOf(size_t type_index, Sample sample) {
  int32_t& offset = OffsetsOfT<T>()[type_index];
  if (offset == kUnknownOffset) {
    Component& some = sample();
    T* const found = dynamic_cast<T*>(&some);
    offset = found ? static_cast<int32_t>(reinterpret_cast<char*>(found) - reinterpret_cast<char*>(&some)) : kNoT;
  }
  return offset;
}

template <class T>
bool IsClassOf(size_t type_index, const Chain<Component>& members) {
  return OffsetOf<T>(type_index, [&]() -> Component& { return *members.first(); }) != kNoT;
}

}  // namespace detail

/// A `dynamic_cast` that remembers, for each class, whether it is a T and where in it the T lies: the cast compares
/// the names of classes, and searches and `GetComponent` make it thousands of times a frame.
template <class T>
T* ComponentCast(Component& component) {
  const int32_t offset =
      detail::OffsetOf<T>(detail::TypeIndexOf<T>(component), [&]() -> Component& { return component; });
  return offset == detail::kNoT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

/// Copies the component's object and returns the copy's matching component.
template <class T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
  const size_t index = detail::ComponentIndexOf(*original);
  const Ref<SceneObject> copy = Instantiate(detail::ObjectOf(*original), placement);
  return copy ? static_cast<T*>(&detail::ComponentAt(*copy, index)) : nullptr;
}

/// A component of that class, base class or interface on an active object, enabled or not.
template <class T>
Ref<T> FindOfType() {
  T* found = nullptr;
  detail::VisitActive(detail::IsClassOf<T>, [&](Component& c) { return (found = ComponentCast<T>(c)) != nullptr; });
  return found;
}

template <class T>
std::vector<Ref<T>> FindAllOfType() {
  std::vector<Ref<T>> all;
  detail::VisitActive(detail::IsClassOf<T>, [&](Component& c) { return all.emplace_back(ComponentCast<T>(c)), false; });
  return all;
}

/// Shows or hides an object that may be absent.
inline void SetActiveIfPresent(Ref<SceneObject> object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace voidlark
