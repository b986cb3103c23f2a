/*
 * Keeps an object's place in the tree, its active flag, its labels and its pose. Changes of parent
 * or of the active flag are stored here and then passed to World, whose Refresh follows them up.
 * Moves made within a physics step first record the pose they start from, and the drawn poses
 * blend from there to the current one. Messages go to components through handles, since a receiver
 * may destroy or deactivate what comes next.
 */
#include "platform/scene/scene_object.h"

#include "platform/content/registry.h"
#include "platform/scene/world.h"

namespace voidlark {

SceneObject::SceneObject(std::string_view name)
    : name_(&World::Get().Name(name)), tag_(&World::Get().Tag("Untagged")) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string_view name, Ref<SceneObject> parent) {
  SceneObject& object = World::Get().NewObject(name, parent.get());
  World::Get().Refresh(object);
  return object;
}

void SceneObject::SetName(std::string_view name) {
  name_ = &World::Get().Name(name);
  Index();
}

void SceneObject::SetTag(std::string_view tag) {
  tag_ = &World::Get().Tag(tag);
  Index();
}

// Only objects active in the hierarchy are among the bearers of their name and tag; an inactive
// one keeps its labels but is in neither chain.
void SceneObject::Index() {
  if (active_in_hierarchy_) {
    name_->bearers.Append(name_link_, *this);
    tag_->bearers.Append(tag_link_, *this);
  } else {
    name_link_.Leave();
    tag_link_.Leave();
  }
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name() : name(); }

void SceneObject::SetActive(bool active) {
  // The flag changes before Refresh runs, so a nested call with the same value does nothing.
  if (std::exchange(active_self_, active) != active) World::Get().Refresh(*this);
}

bool SceneObject::is_template() const { return parent_ ? parent_->is_template() : home_ == Home::Templates; }

Ref<SceneObject> SceneObject::root() { return parent_ ? parent_->root() : this; }

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  // A root that is to become a root stays as it is, wherever it lives.
  if (destroyed() || (!parent && !parent_)) return;
  // IsWithin also holds for the object itself, so it cannot become its own parent either.
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument(name() + " cannot become its own descendant");
  if (keep == Keep::WorldPose && parent.get() != parent_) {
    const Pose world = pose();
    const Pose frame = parent ? parent->pose() : Pose();
    // With a world rotation of 90 in a frame at 30, the local one is 60 if the handedness is 1,
    // and -60 if it is -1.
    const float rotation = (world.rotation - frame.rotation) * frame.handedness();
    local_ = {frame.Unapply(world.position), rotation, Direction(rotation), frame.Unscale(world.scale)};
  }
  // The recorded position is relative to the old parent; blending from it under the new one would
  // draw the object in the wrong place.
  moved_in_step_ = -1;
  World::Get().Reparent(*this, parent.get(), Home::Scene);
  World::Get().Refresh(*this);
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children_.size());
  for (const auto& child : children_) snapshot.emplace_back(child.get());
  return snapshot;
}

// Siblings may share a name: for "Panel/Title", a first "Panel" without a "Title" does not end the
// search, and the next "Panel" is tried.
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (const Ref<SceneObject> found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

// Blends only if the current step moved the object: from x = 2 to x = 4 at a step fraction of
// 0.25, it is drawn at 2.5. The scale is not blended.
Pose SceneObject::DrawnLocalPose() const {
  if (moved_in_step_ != Time::fixed_step()) return local_;
  Pose drawn = local_;
  drawn.position = Lerp(position_before_step_, local_.position, Time::step_fraction());
  if (rotation_before_step_ != local_.rotation) {
    drawn.rotation = LerpAngle(rotation_before_step_, local_.rotation, Time::step_fraction());
    drawn.axis = Direction(drawn.rotation);
  }
  return drawn;
}

Pose SceneObject::DrawnPose() const { return parent_ ? parent_->DrawnPose() * DrawnLocalPose() : DrawnLocalPose(); }

Pose SceneObject::ParentPose() const { return parent_->pose(); }

// Must run before local_ changes. Only the first move in a step is recorded: going from 0 to 1 and
// then to 3 still blends from 0. A move outside a step, or in the step in which the object was
// activated, turns blending off, so the object appears at its new place at once.
void SceneObject::NoteMove() {
  const int64_t step = Time::fixed_step();
  if (!Time::in_fixed_step() || activated_in_step_ == step) {
    moved_in_step_ = -1;
  } else if (moved_in_step_ != step) {
    moved_in_step_ = step;
    position_before_step_ = local_.position;
    rotation_before_step_ = local_.rotation;
  }
}

void SceneObject::SetLocalPosition(Vec3 position) {
  NoteMove();
  local_.position = position;
}

void SceneObject::SetRotation(float degrees) {
  const Pose frame = parent_ ? parent_->pose() : Pose();
  SetLocalRotation((degrees - frame.rotation) * frame.handedness());
}

void SceneObject::SetLocalRotation(float degrees) {
  if (degrees == local_.rotation) return;
  if (Time::in_fixed_step()) {
    NoteMove();
  } else {
    // Equal values before and after make DrawnLocalPose skip the rotation. NoteMove is not called,
    // since here it would end the blending of the position too.
    rotation_before_step_ = degrees;  // A bullet that spins every frame still glides between its steps.
  }
  local_.rotation = degrees;
  // The axis is stored beside the angle, so whatever sets one must set the other.
  local_.axis = Direction(degrees);
}

Component& SceneObject::Add(const std::type_info& type) {
  Component& component = Attach(Registry::Get().Of(type));
  World::Get().Refresh(component);
  return component;
}

// The component's constructor runs before object_ and the type are set, so it cannot reach its
// object. Add refreshes only after they are set.
Component& SceneObject::Attach(const TypeInfo& type) {
  Component& component = *components_.emplace_back(type.create());
  component.object_ = this;
  component.type_ = &type;
  component.type_index_ = static_cast<uint32_t>(type.index);
  return component;
}

// Walks the live lists, so `visit` must not add or remove components or children. An inactive
// child is skipped with its whole subtree unless inactive ones are included.
bool SceneObject::VisitTree(Include include, const std::function<bool(Component&)>& visit) const {
  for (const auto& component : components_) {
    if (visit(*component)) return true;
  }
  return std::ranges::any_of(children_, [&](const auto& child) {
    return (include == Include::Inactive || child->active_in_hierarchy_) && child->VisitTree(include, visit);
  });
}

void SceneObject::SendMessage(std::string_view method) {
  for (const Ref<Component>& component : GetComponents<Component>()) {
    // Checked anew for each component, as an earlier receiver may have destroyed this one or
    // deactivated the object.
    const MethodInfo* receiver = component && active_in_hierarchy_ ? component->type().FindMethod(method, 0) : nullptr;
    if (receiver) Guarded(component.get(), "a message", [&] { receiver->call(component.get(), {}); });
  }
}

void SceneObject::BroadcastMessage(std::string_view method) {
  SendMessage(method);
  // Goes through a snapshot, so receivers may change the list of children; those destroyed or
  // deactivated meanwhile are passed over.
  for (const Ref<SceneObject>& child : children()) {
    if (child && child->active_in_hierarchy_) child->BroadcastMessage(method);
  }
}

}  // namespace voidlark
