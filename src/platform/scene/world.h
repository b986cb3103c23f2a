#pragma once

#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/singleton.h"
#include "platform/core/text_map.h"
#include "platform/scene/component.h"
#include "platform/scene/phase_list.h"
#include "platform/scene/scheduler.h"

namespace voidlark {

/// Owns every scene object and takes each component through its life. The game reaches it through `SceneObject`,
/// `Component` and objects.h; only the engine calls it directly, `HoldTime` aside.
class World : public Singleton<World> {
 public:
  using Home = SceneObject::Home;

  World();
  ~World();

  // The steps of a frame, in order.
  void BeginFrame(float real_seconds);
  /// If a physics step is due, enters it and runs `FixedUpdate`; the contacts follow, then `EndFixedStep`.
  bool BeginFixedStep();
  void EndFixedStep();
  void Update();
  void LateUpdate();
  void EndFrame();

  /// Stops the scaled clock whatever the time scale is or becomes, as behind an advertisement.
  void HoldTime(bool held) { time_held_ = held; }

  void StartPending();
  void SendFocus(bool focused);
  void SendQuit();

  // Objects
  /// Made inactive in the hierarchy until it is refreshed.
  SceneObject& NewObject(std::string_view name, SceneObject* parent, Home home = Home::Scene);
  void Reparent(SceneObject& object, SceneObject* parent, Home home);
  /// Brings these trees in line with their active flags, waking, enabling and disabling what must be.
  void Refresh(std::span<SceneObject* const> objects);
  void Refresh(SceneObject& object) { Refresh(std::array{&object}); }
  void Refresh(Component& component);
  void DestroyLater(Ref<Entity> entity, float delay);
  /// Whether its destruction has been asked for and is still to come.
  bool IsDoomed(const Entity& entity) const;
  void DestroyNow(Entity& entity);
  /// Disables everything in those homes, then destroys it.
  void DestroyAll(std::initializer_list<Home> homes);

  const Chain<SceneObject>& roots(Home home) const { return roots_[static_cast<int>(home)]; }
  SceneObject::Label& Name(std::string_view text) { return Intern(names_, text); }
  SceneObject::Label& Tag(std::string_view text) { return Intern(tags_, text); }
  /// Null for a name or tag that nothing has ever borne.
  const SceneObject::Label* FindName(std::string_view text) const { return Lookup(names_, text); }
  const SceneObject::Label* FindTag(std::string_view text) const { return Lookup(tags_, text); }
  void VisitActive(bool (*matches)(size_t, const Chain<Component>&), const std::function<bool(Component&)>& visit);
  /// The first component of exactly the class with that index on an active object, if any.
  Component* FirstActive(size_t type_index) const {
    return type_index < classes_.size() ? classes_[type_index].active.first() : nullptr;
  }

  void SkipPhase(Component& component, int phase);
  static void StopRoutines(Component& component, bool tasks_too);
  Scheduler& scheduler() { return scheduler_; }
  const std::vector<std::string>& layer_names();

 private:
  struct ClassState {
    Chain<Component> active;
    std::array<bool, Component::kPhaseCount> skips{};
  };
  struct Doomed {
    Ref<Entity> entity;
    double due;
  };
  using Labels = TextMap<SceneObject::Label>;

  static SceneObject::Label& Intern(Labels& labels, std::string_view text);
  static const SceneObject::Label* Lookup(const Labels& labels, std::string_view text);
  ClassState& StateOf(const Component& component);
  void Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent, Home home);
  std::unique_ptr<SceneObject> Release(SceneObject& object);
  void SpreadActivity(SceneObject& object);
  void JoinPhases(Component& component);
  void DestroyObjects(std::span<SceneObject* const> objects);
  void DestroyComponent(Component& component);
  void NotifyDestroy(Component& component);
  void Bury(Component& component);
  void Bury(SceneObject& object);
  void EmptyGraveyard();
  std::vector<Ref<Component>> ActiveComponents();

  Labels names_, tags_;
  std::array<Chain<SceneObject>, 3> roots_;  // Each owns its members.
  std::deque<ClassState> classes_;
  std::array<PhaseList, Component::kPhaseCount> phases_{PhaseList(0), PhaseList(1), PhaseList(2), PhaseList(3)};
  Scheduler scheduler_;
  std::vector<Component*> refreshing_;  // Shared by nested refreshes, each of which uses the top.
  std::vector<Ref<Component>> unstarted_, starting_;
  std::vector<Doomed> doomed_;
  std::vector<std::unique_ptr<Entity>> graveyard_;
  std::vector<std::string> layer_names_;
  bool time_held_ = false;
};

}  // namespace voidlark
