// For parts that a scene may leave out, or that may be gone by now. Each does nothing with an empty handle.
#pragma once

#include <span>

#include "platform/scene/component.h"

namespace voidlark {

template <class T>
Ref<T> ComponentOn(Ref<SceneObject> object) {
  return object ? object->GetComponent<T>() : nullptr;
}

/// The component on the active object of that name or path.
template <class T>
Ref<T> FindComponent(std::string_view name_or_path) {
  return ComponentOn<T>(Find(name_or_path));
}

/// Shows or hides the component's whole object.
inline void SetActiveIfPresent(Ref<Component> component, bool active) {
  if (component) component->object().SetActive(active);
}

inline void SetAllActive(std::span<const Ref<SceneObject>> objects, bool active) {
  for (const Ref<SceneObject>& object : objects) SetActiveIfPresent(object, active);
}

}  // namespace voidlark
