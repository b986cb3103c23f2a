#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Recycles the copies of templates marked `pooled: true`; copies of any other are simply created and destroyed.
/// A reused copy gets its pose reset and `OnEnable`, and nothing else: its components must reset themselves there.
class Pool : public Singleton<Pool> {
 public:
  static Ref<SceneObject> Spawn(Ref<SceneObject> original, const Placement& placement = {});

  template <class T>
  static Ref<T> Spawn(Ref<T> original, const Placement& placement = {}) {
    const Ref<SceneObject> copy = Spawn(original->object(), placement);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  /// Deactivates and stores a pooled copy at once, and destroys anything else. Harmless twice and on an empty handle.
  static void Return(Ref<SceneObject> object);

  /// For a copy that has changed for good: returning it destroys it.
  static void Disown(SceneObject& object) { object.pooled_from_ = nullptr; }

  /// Lists a template.
  void Enlist(SceneObject& original) { stored_[&original]; }
  /// Forgets the copies that went with a scene.
  void DropDestroyed();

 private:
  std::unordered_map<const SceneObject*, std::vector<Ref<SceneObject>>> stored_;
};

}  // namespace voidlark
