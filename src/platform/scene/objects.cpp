#include "platform/scene/objects.h"

#include <mutex>

#include "platform/content/builder.h"
#include "platform/scene/world.h"

namespace voidlark {
namespace {

/// Whether the object's ancestors bear the names in `path`. A leading "/" asks for a root.
bool LiesAt(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (object.name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  return slash == 0 ? !object.parent() : object.parent() && LiesAt(*object.parent(), path.substr(0, slash));
}

void CollectTree(SceneObject& object, std::vector<Ref<SceneObject>>& all) {
  all.emplace_back(object);
  for (const auto& child : object.child_list()) CollectTree(*child, all);
}

std::vector<Ref<SceneObject>> Snapshot(const Chain<SceneObject>& chain) {
  std::vector<Ref<SceneObject>> all;
  for (SceneObject& object : chain) all.emplace_back(object);
  return all;
}

}  // namespace

void Placement::ApplyTo(SceneObject& object) const {
  if (local_position) object.SetLocalPosition(*local_position);
  if (local_rotation) object.SetLocalRotation(*local_rotation);
  if (position) object.SetPosition(*position);
  if (rotation) object.SetRotation(*rotation);
}

Ref<SceneObject> LoadTemplate(std::string_view id) {
  return Builder::Get().Template(Value::Scalar(std::string(id), {}));
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement) {
  SceneObject& copy = Builder::Copy(*original, placement.parent.get());
  placement.ApplyTo(copy);
  World::Get().Refresh(copy);
  return copy;
}

void Destroy(Ref<Entity> entity, float delay) { World::Get().DestroyLater(entity, delay); }

void DestroyImmediate(Ref<Entity> entity) {
  if (entity) World::Get().DestroyNow(*entity);
}

void KeepAcrossLoads(SceneObject& object) {
  if (!object.destroyed() && !object.is_template()) World::Get().Reparent(*object.root(), nullptr, World::Home::Kept);
}

Ref<SceneObject> Find(std::string_view name_or_path) {
  if (const SceneObject::Label* name = World::Get().FindName(name_or_path.substr(name_or_path.rfind('/') + 1))) {
    for (SceneObject& object : name->bearers) {
      if (LiesAt(object, name_or_path)) return object;
    }
  }
  return {};
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  const SceneObject::Label* label = World::Get().FindTag(tag);
  return label ? label->bearers.first() : nullptr;
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  const SceneObject::Label* label = World::Get().FindTag(tag);
  return label ? Snapshot(label->bearers) : std::vector<Ref<SceneObject>>();
}

std::vector<Ref<SceneObject>> SceneRoots() { return Snapshot(World::Get().roots(World::Home::Scene)); }

std::vector<Ref<SceneObject>> AllObjects() {
  std::vector<Ref<SceneObject>> all;
  for (const World::Home home : {World::Home::Kept, World::Home::Scene}) {
    for (SceneObject& root : World::Get().roots(home)) CollectTree(root, all);
  }
  return all;
}

SceneObject& detail::ObjectOf(const Component& component) { return component.object(); }

size_t detail::ComponentIndexOf(const Component& component) {
  const auto& all = component.object().components();
  return std::ranges::find(all, &component, &std::unique_ptr<Component>::get) - all.begin();
}

Component& detail::ComponentAt(SceneObject& object, size_t index) { return *object.components().at(index); }

void detail::VisitActive(bool (*matches)(size_t, const Chain<Component>&),
                         const std::function<bool(Component&)>& visit) {
  World::Get().VisitActive(matches, visit);
}

Component* detail::FirstActive(size_t type_index) { return World::Get().FirstActive(type_index); }

namespace {

/// Rows of cast offsets, handed out from blocks that are filled as soon as they are made. A table for each class in the
/// program's data would be copied the first time it is written, which can be in the middle of a fight, and stall it.
class CastRows {
 public:
  detail::CastOffsets& Take() {
    const std::lock_guard lock(mutex_);
    if (blocks_.empty() || used_ == kRowsInBlock) {
      blocks_.push_back(std::make_unique_for_overwrite<detail::CastOffsets[]>(kRowsInBlock));
      for (size_t i = 0; i < kRowsInBlock; ++i) blocks_.back()[i].fill(detail::kUnknownOffset);
      used_ = 0;
    }
    return blocks_.back()[used_++];
  }

 private:
  /// The game casts to about a hundred classes. Should it ever cast to more, the next block is made at the first
  /// extra cast, which may be during a fight.
  static constexpr size_t kRowsInBlock = 160;

  std::mutex mutex_;
  std::vector<std::unique_ptr<detail::CastOffsets[]>> blocks_;
  size_t used_ = 0;
};

}  // namespace

detail::CastOffsets& detail::NewCastOffsets() {
  // The first cast comes as the game starts, so the first block is made before any fight. Never freed: a cast may come
  // as the program ends.
  static CastRows& rows = *new CastRows;
  return rows.Take();
}

}  // namespace voidlark
