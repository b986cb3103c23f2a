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

  /// Copies a template ahead, while a scene loads, so that its next `count` spawns in play need only wake a copy. Each
  /// copy of a template that is not listed is still used once, and has the fields that the template has now.
  static void Prepare(Ref<SceneObject> original, int count);

  /// For a copy that has changed for good: returning it destroys it.
  static void Disown(SceneObject& object) { object.pooled_from_ = nullptr; }

  /// Lists a template.
  void Enlist(SceneObject& original) { stored_[&original]; }
  /// Forgets the copies that went with a scene.
  void DropDestroyed();

 private:
  /// The stored copies of a listed template, or the prepared ones of another, if it has any.
  std::vector<Ref<SceneObject>>* ReadyCopies(const SceneObject& original);
  /// Takes a stored or prepared copy that is still there, if any.
  static Ref<SceneObject> TakeReady(std::vector<Ref<SceneObject>>& ready);
  /// A new copy that has not woken.
  static Ref<SceneObject> Sleeping(Ref<SceneObject> original, const Placement& placement = {});

  std::unordered_map<const SceneObject*, std::vector<Ref<SceneObject>>> stored_;
  /// The prepared copies of templates that are not listed.
  std::unordered_map<const SceneObject*, std::vector<Ref<SceneObject>>> ahead_;
};

}  // namespace voidlark
