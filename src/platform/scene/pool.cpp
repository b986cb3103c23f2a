#include "platform/scene/pool.h"

#include "platform/scene/world.h"

namespace voidlark {

Ref<SceneObject> Pool::Spawn(Ref<SceneObject> original, const Placement& placement) {
  const auto list = Get().stored_.find(&*original);
  if (list == Get().stored_.end()) return Instantiate(original, placement);

  for (std::vector<Ref<SceneObject>>& stored = list->second; !stored.empty();) {
    const Ref<SceneObject> copy = stored.back();
    stored.pop_back();
    if (!copy || World::Get().IsDoomed(*copy)) continue;
    copy->in_pool_ = false;
    if (copy->active_self()) continue;  // Someone revived it behind the pool's back.
    copy->SetParent(placement.parent, Keep::LocalPose);
    copy->local_ = original->local_;
    placement.ApplyTo(*copy);
    copy->SetActive(true);
    return copy;
  }

  // Marked before it wakes, since it may return itself at once.
  const bool active = std::exchange(original->active_self_, false);
  const Ref<SceneObject> copy = Instantiate(original, placement);
  original->active_self_ = active;
  copy->pooled_from_ = original;
  copy->SetActive(true);
  return copy;
}

void Pool::Return(Ref<SceneObject> object) {
  if (!object || (object->in_pool_ && !object->active_self())) return;
  if (!object->pooled_from_) {
    Destroy(object);
    // It would go on hitting and being hit until the frame ends.
    return object->SetActive(false);
  }
  const bool already_listed = std::exchange(object->in_pool_, true);
  const SceneObject* original = object->pooled_from_.get();
  object->SetActive(false);
  if (!object) return;
  object->SetParent(nullptr, Keep::WorldPose);
  if (!already_listed) Get().stored_[original].push_back(object);
}

void Pool::DropDestroyed() {
  for (auto& [original, stored] : stored_) std::erase(stored, Ref<SceneObject>());
}

}  // namespace voidlark
