#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/chain.h"
#include "platform/scene/layers.h"
#include "platform/scene/ref.h"

namespace voidlark {

class Component;
class TypeInfo;

/// Whether a search looks at inactive objects too.
enum class Include { Active, Inactive };

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named thing in a scene: a pose, ordered children and the components that give it behaviour.
class SceneObject final : public Entity {
 public:
  /// A new, empty, active object in the current scene.
  static Ref<SceneObject> Create(std::string_view name, Ref<SceneObject> parent = {});
  ~SceneObject() override;

  const std::string& name() const { return name_->text; }
  void SetName(std::string_view name);
  const std::string& tag() const { return tag_->text; }
  bool HasTag(std::string_view tag) const { return tag_->text == tag; }
  void SetTag(std::string_view tag);
  Layer layer() const { return layer_; }
  void SetLayer(Layer layer) { layer_ = layer; }
  /// The names from the root down, joined with "/".
  std::string path() const;

  /// Its own flag; it only runs while its ancestors are active too.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  bool is_template() const;

  // Family
  Ref<SceneObject> parent() const { return parent_; }
  Ref<SceneObject> root();
  /// Moves it last among the new parent's children; an empty parent makes it a root of the current scene.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
  int child_count() const { return static_cast<int>(children_.size()); }
  /// Throws when out of range.
  Ref<SceneObject> child(int index) const { return children_.at(index).get(); }
  /// A snapshot, inactive ones included.
  std::vector<Ref<SceneObject>> children() const;
  /// The live list, for walks that change nothing.
  const std::vector<std::unique_ptr<SceneObject>>& child_list() const { return children_; }
  /// The descendant at a path of names such as "Panel/Title", active or not.
  Ref<SceneObject> FindChild(std::string_view path) const;
  bool IsWithin(const SceneObject& ancestor) const;

  // Pose. Positions keep their z when set from a Vec2.
  const Pose& local_pose() const { return local_; }
  Pose pose() const { return parent_ ? ParentPose() * local_ : local_; }
  /// Where to draw it: between its last two physics steps, if those are what moves it.
  Pose DrawnPose() const;
  Pose DrawnLocalPose() const;

  Vec3 position() const { return parent_ ? ParentPose().Apply(local_.position) : local_.position; }
  void SetPosition(Vec3 position) { SetLocalPosition(parent_ ? ParentPose().Unapply(position) : position); }
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, this->position().z)); }
  Vec3 local_position() const { return local_.position; }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, local_.position.z)); }
  /// Moves along the world's axes.
  void Translate(Vec2 offset) { SetPosition(position() + Vec3(offset, 0)); }

  float rotation() const { return pose().rotation; }
  void SetRotation(float degrees);
  float local_rotation() const { return local_.rotation; }
  void SetLocalRotation(float degrees);
  void Rotate(float degrees) { SetLocalRotation(std::fmod(local_.rotation + degrees, 360.f)); }
  Vec2 right() const { return pose().axis; }
  Vec2 up() const {
    const Vec2 axis = right();
    return {-axis.y, axis.x};
  }

  Vec2 local_scale() const { return local_.scale; }
  void SetLocalScale(Vec2 scale) { local_.scale = scale; }
  void SetLocalScale(float scale) { local_.scale = Vec2(scale); }

  // Components. T may be a base class or an interface.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Wakes and enables it at once if the object is active; it starts later.
  template <class T>
  Ref<T> AddComponent() {
    return static_cast<T&>(Add(typeid(T)));
  }
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  std::vector<Ref<T>> GetComponents() const;
  /// Searches this object (active or not), then its descendants, depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Include include = Include::Active) const;
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Include include = Include::Active) const;
  /// Searches this object, then its ancestors.
  template <class T>
  Ref<T> GetComponentInParent() const;

  /// Calls the described method of that name on each component that has one, if the object is active.
  void SendMessage(std::string_view method);
  /// The same for this object and its active descendants.
  void BroadcastMessage(std::string_view method);

  /// Where a root lives: in the current scene, kept across loads, or among the templates.
  enum class Home : uint8_t { Scene, Kept, Templates };

  /// A name or tag, stored once, with the active objects that bear it.
  struct Label {
    std::string text;
    Chain<SceneObject> bearers;
  };

 private:
  friend class World;
  friend class Pool;
  friend class Scenes;
  friend class Builder;
  friend class Component;

  explicit SceneObject(std::string_view name);
  Component& Add(const std::type_info& type);
  Component& Attach(const TypeInfo& type);
  void Index();
  void NoteMove();
  /// Out of line, so that the accessors of an object without a parent, such as a bullet, are inlined.
  Pose ParentPose() const;
  /// Visits components until `visit` returns true.
  bool VisitTree(Include include, const std::function<bool(Component&)>& visit) const;

  Pose local_;
  SceneObject* parent_ = nullptr;
  Layer layer_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool in_pool_ = false;
  Home home_ = Home::Scene;

  int64_t moved_in_step_ = -1;
  int64_t activated_in_step_ = -1;
  Vec3 position_before_step_;
  float rotation_before_step_ = 0;

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  Label* name_;
  Label* tag_;
  Chain<SceneObject>::Link name_link_, tag_link_, root_link_;
  Ref<SceneObject> pooled_from_;
};

}  // namespace voidlark
