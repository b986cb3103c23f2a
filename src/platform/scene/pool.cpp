/*
 * Reuses sleeping copies of an original before making new ones. Listed templates keep theirs in
 * stored_, which Return refills; copies prepared of other originals wait in ahead_ and are used
 * once. A copy's pooled_from_ decides whether Return stores or destroys it, and in_pool_ keeps it
 * from being stored twice.
 */
#include "platform/scene/pool.h"

#include "platform/scene/world.h"

namespace voidlark {

Ref<SceneObject> Pool::Spawn(Ref<SceneObject> original, const Placement& placement) {
  const bool listed = Get().stored_.contains(&*original);
  std::vector<Ref<SceneObject>>* ready = Get().ReadyCopies(*original);
  if (const Ref<SceneObject> copy = ready ? TakeReady(*ready) : nullptr) {
    // The parent comes first, as a world position becomes a local one under it; the placement
    // comes last, as it overrides parts of the original's pose.
    copy->SetParent(placement.parent, Keep::LocalPose);
    copy->local_ = original->local_;
    placement.ApplyTo(*copy);
    // As a copy made now would be.
    copy->SetActive(listed || original->active_self());
    return copy;
  }
  if (!listed) return Instantiate(original, placement);

  // Marked before it wakes, since it may return itself at once.
  const Ref<SceneObject> copy = Sleeping(original, placement);
  copy->pooled_from_ = original;
  copy->SetActive(true);
  return copy;
}

// Tops the list up to `count`: with 3 usable copies and a count of 5, it makes 2.
void Pool::Prepare(Ref<SceneObject> original, int count) {
  const bool listed = Get().stored_.contains(&*original);
  std::vector<Ref<SceneObject>>& ready = listed ? Get().stored_[&*original] : Get().ahead_[&*original];
  std::erase_if(ready, [](const Ref<SceneObject>& copy) { return !copy || World::Get().IsDoomed(*copy); });
  while (std::ssize(ready) < count) {
    const Ref<SceneObject> copy = Sleeping(original);
    if (listed) {
      copy->pooled_from_ = original;
      copy->in_pool_ = true;
    }
    ready.push_back(copy);
  }
}

// A listed template has an entry even when no copy is stored, so its lookup ends at stored_.
std::vector<Ref<SceneObject>>* Pool::ReadyCopies(const SceneObject& original) {
  if (const auto list = stored_.find(&original); list != stored_.end()) return &list->second;
  if (const auto list = ahead_.find(&original); list != ahead_.end()) return &list->second;
  return nullptr;
}

Ref<SceneObject> Pool::TakeReady(std::vector<Ref<SceneObject>>& ready) {
  while (!ready.empty()) {
    const Ref<SceneObject> copy = ready.back();
    ready.pop_back();
    if (!copy || World::Get().IsDoomed(*copy)) continue;
    // Cleared even for a copy that is then skipped: it has left the list, and a later Return must
    // be able to store it again.
    copy->in_pool_ = false;
    if (copy->active_self()) continue;  // Someone revived it behind the pool's back.
    return copy;
  }
  return nullptr;
}

Ref<SceneObject> Pool::Sleeping(Ref<SceneObject> original, const Placement& placement) {
  // Set directly, not through SetActive, so that the original itself is not refreshed. The copy
  // takes over the false flag and so does not wake.
  const bool active = std::exchange(original->active_self_, false);
  const Ref<SceneObject> copy = Instantiate(original, placement);
  original->active_self_ = active;
  return copy;
}

void Pool::Return(Ref<SceneObject> object) {
  if (!object || (object->in_pool_ && !object->active_self())) return;
  if (!object->pooled_from_) {
    Destroy(object);
    // It would go on hitting and being hit until the frame ends.
    return object->SetActive(false);
  }
  // Set before deactivating, so that a nested Return stops at the first check. A revived copy that
  // is still listed is not added again.
  const bool already_listed = std::exchange(object->in_pool_, true);
  const SceneObject* original = object->pooled_from_.get();
  object->SetActive(false);
  if (!object) return;
  // Parents own their children, so a stored copy left under one would be destroyed with it.
  object->SetParent(nullptr, Keep::WorldPose);
  if (!already_listed) Get().stored_[original].push_back(object);
}

// Empty handles compare equal whatever they pointed at, so one value erases them all. Empty lists
// stay in stored_, where the key itself marks a template as listed.
void Pool::DropDestroyed() {
  for (auto& [original, stored] : stored_) std::erase(stored, Ref<SceneObject>());
  for (auto& [original, ahead] : ahead_) std::erase(ahead, Ref<SceneObject>());
  std::erase_if(ahead_, [](const auto& entry) { return entry.second.empty(); });
}

}  // namespace voidlark
