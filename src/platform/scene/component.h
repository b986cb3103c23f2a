// The one header that a game component needs.
#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "platform/content/type.h"
#include "platform/core/log.h"
#include "platform/scene/event.h"
#include "platform/scene/objects.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace voidlark {

class Collider;

/// Identifies a delayed call by the method that it will run.
struct CallKey {
  std::array<std::byte, 2 * sizeof(void*)> bytes{};

  CallKey() = default;
  template <class T>
  CallKey(void (T::*method)()) {
    static_assert(sizeof method == sizeof bytes);
    std::memcpy(bytes.data(), &method, sizeof method);
  }
  bool operator==(const CallKey&) const = default;
};

/// A piece of behaviour on a scene object. Override the callbacks that it needs, list in `Describe` what content may
/// set and call, and register it in its folder's `Register...` function.
class Component : public Entity {
 public:
  static void Describe(Type<Component>&) {}

  SceneObject& object() const { return *object_; }
  const TypeInfo& type() const { return *type_; }
  /// That of `type()`, kept here so that a cast need not read the class's description.
  uint32_t type_index() const { return type_index_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an object that is active in the hierarchy.
  bool active_and_enabled() const { return running_; }

  template <class T>
  Ref<T> GetComponent() const {
    return object_->GetComponent<T>();
  }

  /// Runs the routine up to its first wait. It dies when the object is deactivated or the component destroyed, not when
  /// the component is disabled. On an inactive object nothing starts and the handle is unset.
  RoutineHandle StartRoutine(Routine routine);
  /// A routine that also survives deactivation and `StopAllRoutines`: for requests that must be seen through.
  RoutineHandle StartTask(Routine routine);
  void StopAllRoutines();

  /// Calls a method after a scaled delay: `Invoke(&Mine::Explode, 2)`. Calls stack, survive deactivation, work on
  /// inactive objects and templates, and die with the component.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    Schedule(method, &CallThrough<T>, delay, -1);
  }
  /// An interval shorter than a frame means once a frame.
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float interval) {
    Schedule(method, &CallThrough<T>, delay, std::max(interval, 0.f));
  }
  void CancelInvoke(CallKey method);
  void CancelInvoke();
  bool IsInvoking(CallKey method) const;

 protected:
  Component() = default;

  /// Content has set the fields of every object in this scene or template. For checks and derived data; copies of a
  /// template do not get the call. Throw to report a mistake in the content.
  virtual void OnLoaded() {}
  /// Once, when the object first becomes active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first frame or physics step in which it is enabled.
  virtual void Start() {}
  virtual void OnDisable() {}
  /// Only if it has been awake.
  virtual void OnDestroy() {}
  /// A gain at launch, then every gain and loss.
  virtual void OnFocus(bool /*focused*/) {}
  /// The game is closing; `OnDisable` and `OnDestroy` follow.
  virtual void OnQuit() {}

 public:
  // Contacts reach every component of an active object, enabled or not.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class World;
  friend class SceneObject;
  friend class Builder;
  friend class Scheduler;
  friend class PhaseList;
  friend struct RoutineState;

  enum Phase { kFixedUpdate, kUpdate, kAnimate, kLateUpdate, kPhaseCount };

  // Override these freely. They are private because reaching one takes the whole class off that phase's list.
  virtual void FixedUpdate() { Skip(kFixedUpdate); }
  virtual void Update() { Skip(kUpdate); }
  /// After routines and before `LateUpdate`: for animators and particles.
  virtual void Animate() { Skip(kAnimate); }
  virtual void LateUpdate() { Skip(kLateUpdate); }
  void Skip(Phase phase);

  using Thunk = void (*)(Component&, const CallKey&);
  template <class T>
  static void CallThrough(Component& self, const CallKey& key) {
    void (T::*method)();
    std::memcpy(&method, key.bytes.data(), sizeof method);
    (static_cast<T&>(self).*method)();
  }
  void Schedule(CallKey key, Thunk thunk, float delay, float interval);

  struct DelayedCall {
    CallKey key;
    uint64_t id;
  };

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool running_ = false;
  std::array<int, kPhaseCount> phase_slot_{-1, -1, -1, -1};
  uint32_t type_index_ = 0;
  Chain<Component>::Link type_link_;
  std::vector<DelayedCall> calls_;
  std::vector<RoutineState*> routines_;
};

template <class T>
Ref<T> SceneObject::GetComponent() const {
  for (const auto& component : components_) {
    if (T* found = ComponentCast<T>(*component)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
  std::vector<Ref<T>> all;
  for (const auto& component : components_) {
    if (T* found = ComponentCast<T>(*component)) all.emplace_back(found);
  }
  return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInChildren(Include include) const {
  T* found = nullptr;
  VisitTree(include, [&](Component& component) { return (found = ComponentCast<T>(component)) != nullptr; });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(Include include) const {
  std::vector<Ref<T>> all;
  VisitTree(include, [&](Component& component) {
    if (T* found = ComponentCast<T>(component)) all.emplace_back(found);
    return false;
  });
  return all;
}

template <class T>
Ref<T> SceneObject::GetComponentInParent() const {
  for (const SceneObject* object = this; object; object = object->parent_) {
    if (Ref<T> found = object->GetComponent<T>()) return found;
  }
  return {};
}

}  // namespace voidlark
