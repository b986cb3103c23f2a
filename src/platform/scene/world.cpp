/*
 * Keeps the object tree and carries components from waking to burial. Refresh settles the active
 * flags of whole trees first, then wakes, enables or disables their components by priority. A
 * component enabled for the first time waits in `unstarted_` until StartPending enters it in the
 * phase lists, which the frame methods run. Destruction disables, notifies and then moves things
 * to `graveyard_`; their memory lasts until EmptyGraveyard, so raw pointers held by loops further
 * up the stack stay valid during callbacks.
 */
#include "platform/scene/world.h"

#include "platform/content/content.h"

namespace voidlark {
namespace {

/// Stable, and quick on the short or nearly sorted runs that it gets. Unlike std::stable_sort it never allocates.
template <class Iterator>
void SortByPriority(Iterator begin, Iterator end) {
  const auto earlier = [](const auto& a, const auto& b) { return a->type().priority < b->type().priority; };
  // Insertion by binary search: `upper_bound` puts an element behind its equals, which keeps their
  // order. Priorities 0, 5, 0 become 0, 0, 5, with the last zero second.
  for (Iterator next = begin; next != end; ++next)
    std::rotate(std::upper_bound(begin, next, *next, earlier), next, next + 1);
}

void CollectComponents(const SceneObject& object, std::vector<Component*>& components) {
  for (const auto& component : object.components()) components.push_back(component.get());
  for (const auto& child : object.child_list()) CollectComponents(*child, components);
}

template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& member) {
  const auto place = std::ranges::find(list, &member, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  list.erase(place);
  return taken;
}

}  // namespace

World::World() {
  // The clock is static and outlives a World, so each new one sets it back to zero at normal
  // speed.
  Time::clock_ = {.scale = 1};
  CaughtExceptions().clear();
}

World::~World() {
  DestroyAll({Home::Scene, Home::Kept, Home::Templates});
  EmptyGraveyard();
}

void World::BeginFrame(float real_seconds) {
  Time::Clock& clock = Time::clock_;
  ++clock.frame;
  clock.unscaled_delta = real_seconds;
  clock.unscaled += real_seconds;
  // The scaled clock moves by a set length, whatever `real_seconds` is: 1/60 s at scale 1, 1/120 s
  // at scale 0.5, nothing while held. `frame_delta` keeps the value for EndFixedStep to put back
  // after a physics step has changed `delta`.
  clock.delta = clock.frame_delta = time_held_ ? 0 : Time::kFrameSeconds * clock.scale;
  clock.scaled += clock.delta;
}

bool World::BeginFixedStep() {
  Time::Clock& clock = Time::clock_;
  // At scale 1 the first frame reaches about 0.0167 s, short of a 0.02 s step; the second reaches
  // 0.0333 s, and one step runs.
  if (clock.fixed + Time::kFixedStepSeconds > clock.scaled) return false;
  StartPending();
  ++clock.step;
  clock.fixed += Time::kFixedStepSeconds;
  clock.delta = Time::kFixedStepSeconds;
  clock.in_fixed_step = true;
  phases_[Component::kFixedUpdate].Run("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
  StartPending();  // What was just made takes part in this step's contacts.
  return true;
}

void World::EndFixedStep() {
  // Comes before the clock leaves the step, so that these routines still see the step's time and
  // length.
  scheduler_.ResumeRoutines(Scheduler::Moment::AfterFixedStep);
  Time::clock_.in_fixed_step = false;
  Time::clock_.delta = Time::clock_.frame_delta;
}

void World::Update() {
  StartPending();
  phases_[Component::kUpdate].Run("Update", [](Component& c) { c.Update(); });
  StartPending();
  scheduler_.RunDueCalls();
  scheduler_.ResumeRoutines(Scheduler::Moment::AfterUpdate);
  StartPending();
  phases_[Component::kAnimate].Run("Animate", [](Component& c) { c.Animate(); });
}

void World::LateUpdate() {
  StartPending();
  phases_[Component::kLateUpdate].Run("LateUpdate", [](Component& c) { c.LateUpdate(); });
  scheduler_.ResumeRoutines(Scheduler::Moment::EndOfFrame);
}

void World::EndFrame() {
  // By index: a dying object may doom others.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    // Delays count on the scaled clock, so they do not run down while it stands still; a delay of
    // 0 is due at the end of the same frame even then.
    if (doomed_[i].entity && doomed_[i].due <= Time::precise_now()) DestroyNow(*doomed_[i].entity);
  }
  std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.entity; });
  phases_[Component::kFixedUpdate].CloseGaps();  // It does not run while the game is paused.
  EmptyGraveyard();
}

void World::EmptyGraveyard() {
  // Routine frames go first, while the objects that their locals may refer to still exist.
  scheduler_.FreeEndedRoutines();
  graveyard_.clear();
}

void World::StartPending() {
  // `Start` may enable further components; they land in `unstarted_` and get their turn in the
  // next round, before this returns.
  while (!unstarted_.empty()) {
    std::swap(unstarted_, starting_);
    std::erase(starting_, Ref<Component>());
    SortByPriority(starting_.begin(), starting_.end());
    for (const Ref<Component>& waiting : starting_) {
      Component* component = waiting.get();
      // A component switched off and on again before its start is listed twice, and `started_`
      // lets only the first entry through. One that is off now is dropped, and queued again when
      // it is next enabled.
      if (!component || !component->running_ || component->started_) continue;
      component->started_ = true;
      // Joins before `Start` runs, so that a component which disables itself there is taken out of
      // the lists again.
      JoinPhases(*component);
      Guarded(component, "Start", [&] { component->Start(); });
    }
    starting_.clear();
  }
}

std::vector<Ref<Component>> World::ActiveComponents() {
  std::vector<Component*> all;
  for (const Home home : {Home::Kept, Home::Scene}) {
    for (const SceneObject& root : roots(home)) CollectComponents(root, all);
  }
  // Looks at the object alone, so disabled components on active objects are kept.
  std::erase_if(all, [](const Component* component) { return !component->object().active_in_hierarchy(); });
  SortByPriority(all.begin(), all.end());
  return {all.begin(), all.end()};
}

void World::SendFocus(bool focused) {
  for (const Ref<Component>& component : ActiveComponents()) {
    if (component) Guarded(component.get(), "OnFocus", [&] { component->OnFocus(focused); });
  }
}

void World::SendQuit() {
  for (const Ref<Component>& component : ActiveComponents()) {
    if (component) Guarded(component.get(), "OnQuit", [&] { component->OnQuit(); });
  }
}

SceneObject& World::NewObject(std::string_view name, SceneObject* parent, Home home) {
  auto* object = new SceneObject(name);
  Adopt(std::unique_ptr<SceneObject>(object), parent, home);
  return *object;
}

void World::Reparent(SceneObject& object, SceneObject* parent, Home home) { Adopt(Release(object), parent, home); }

void World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent, Home home) {
  object->parent_ = parent;
  object->home_ = home;
  if (parent) {
    parent->children_.reserve(4);  // Leaves room for the effects that attach themselves during play.
    parent->children_.push_back(std::move(object));
  } else {
    SceneObject& root = *object.release();
    roots_[static_cast<int>(home)].Append(root.root_link_, root);
  }
}

std::unique_ptr<SceneObject> World::Release(SceneObject& object) {
  if (object.parent_) return TakeOut(std::exchange(object.parent_, nullptr)->children_, object);
  object.root_link_.Leave();
  return std::unique_ptr<SceneObject>(&object);
}

void World::Refresh(std::span<SceneObject* const> objects) {
  // All flags change before any callback runs, so that each callback sees the whole tree as it will be.
  const size_t first = refreshing_.size();
  for (SceneObject* object : objects) SpreadActivity(*object);
  const size_t last = refreshing_.size();
  SortByPriority(refreshing_.begin() + first, refreshing_.end());
  // A callback may refresh in turn. The nested call appends from `last` on and cuts the list back
  // to there: with 5 entries at this point, it uses slots 5 and up. Going by index survives the
  // reallocation that this may cause.
  for (size_t i = first; i < last; ++i) Refresh(*refreshing_[i]);
  refreshing_.resize(first);
}

void World::SpreadActivity(SceneObject& object) {
  const bool surroundings = object.parent_ ? object.parent_->active_in_hierarchy_ : object.home_ != Home::Templates;
  const bool active = surroundings && object.active_self_ && !object.dying_;
  // An unchanged flag ends the walk, so an object whose own `active_self_` has changed must be
  // passed to Refresh itself; passing its parent would not reach it.
  if (active == object.active_in_hierarchy_) return;
  object.active_in_hierarchy_ = active;
  object.moved_in_step_ = -1;
  object.activated_in_step_ = Time::in_fixed_step() ? Time::fixed_step() : -1;
  object.Index();
  for (const auto& component : object.components_) {
    if (!active) StopRoutines(*component, /*tasks_too=*/false);
    component->type_link_.Leave();
    if (active) StateOf(*component).active.Append(component->type_link_, *component);
    refreshing_.push_back(component.get());
  }
  for (const auto& child : object.children_) SpreadActivity(*child);
}

void World::Refresh(Component& component) {
  // Asked anew at each step, because `Awake` may deactivate or destroy the object.
  const auto on_stage = [&] { return component.object_->active_in_hierarchy_ && !component.dying_; };
  if (on_stage() && !component.type_link_.next) StateOf(component).active.Append(component.type_link_, component);
  if (on_stage() && !std::exchange(component.awake_, true)) Guarded(&component, "Awake", [&] { component.Awake(); });

  const bool running = on_stage() && component.enabled_;
  // `running_` changes before the callbacks, so a refresh nested in one of them sees the new state
  // and does not repeat the change.
  if (running == std::exchange(component.running_, running)) return;
  if (running) {
    component.started_ ? JoinPhases(component) : unstarted_.push_back(component);
    Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
  } else {
    for (PhaseList& phase : phases_) phase.Leave(component);
    Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
  }
}

void World::JoinPhases(Component& component) {
  const ClassState& state = StateOf(component);
  for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
    if (!state.skips[phase]) phases_[phase].Join(component);
  }
}

void World::SkipPhase(Component& component, int phase) {
  // Holds for the whole class: instances that join later stay out, while others already in the
  // list remain until they leave it.
  StateOf(component).skips[phase] = true;
  phases_[phase].Leave(component);
}

// Growing a deque at its end keeps references to its elements valid, so a caller may hold one
// ClassState while others are added.
World::ClassState& World::StateOf(const Component& component) {
  while (classes_.size() <= component.type_index()) classes_.emplace_back();
  return classes_[component.type_index()];
}

void World::StopRoutines(Component& component, bool tasks_too) {
  // Backwards, since Stop erases the entry from this very vector.
  for (size_t i = component.routines_.size(); i-- > 0;) {
    if (tasks_too || !component.routines_[i]->is_task) component.routines_[i]->Stop();
  }
}

void World::DestroyLater(Ref<Entity> entity, float delay) {
  if (entity) doomed_.push_back({entity, Time::precise_now() + (delay > 0 ? delay : 0)});
}

bool World::IsDoomed(const Entity& entity) const {
  return std::ranges::any_of(doomed_, [&](const Doomed& doomed) { return doomed.entity.get() == &entity; });
}

void World::DestroyNow(Entity& entity) {
  // Makes a second request harmless, including one from the entity's own `OnDestroy`.
  if (entity.dying_) return;
  if (auto* object = dynamic_cast<SceneObject*>(&entity)) {
    DestroyObjects(std::array{object});
  } else {
    DestroyComponent(static_cast<Component&>(entity));
  }
}

void World::DestroyAll(std::initializer_list<Home> homes) {
  // Again until nothing is left: what dies may leave an effect behind.
  for (;;) {
    std::vector<SceneObject*> objects;
    for (const Home home : homes) {
      for (SceneObject& root : roots(home)) objects.push_back(&root);
    }
    if (objects.empty()) return;
    DestroyObjects(objects);
  }
}

void World::DestroyObjects(std::span<SceneObject* const> objects) {
  // Marking the roots is enough, as Refresh spreads the inactivity downward. Running components
  // throughout these trees thus get `OnDisable` before the first `OnDestroy`.
  for (SceneObject* object : objects) object->dying_ = true;
  Refresh(objects);
  std::vector<Component*> components;
  for (SceneObject* object : objects) CollectComponents(*object, components);
  for (Component* component : components) {
    // An earlier `OnDestroy` may have rescued its object, by returning it to the pool for one.
    const SceneObject* doomed = component->object_;
    while (doomed && !doomed->dying_) doomed = doomed->parent_;
    if (doomed && !std::exchange(component->dying_, true)) NotifyDestroy(*component);
  }
  for (SceneObject* object : objects) {
    if (object->destroyed()) continue;  // A callback destroyed an ancestor.
    // Taken while the parent link still stands, since Release cuts it.
    object->local_ = object->pose();
    graveyard_.push_back(Release(*object));
    Bury(*object);
  }
}

void World::DestroyComponent(Component& component) {
  component.dying_ = true;
  NotifyDestroy(component);
  // `OnDestroy` may have destroyed the whole object, which buried this component along with it and
  // still owns it.
  if (component.destroyed()) return;
  graveyard_.push_back(TakeOut(component.object_->components_, component));
  Bury(component);
}

void World::NotifyDestroy(Component& component) {
  // With `dying_` set, this can only switch the component off. One that never woke gets no
  // `OnDestroy` either.
  Refresh(component);
  if (component.awake_) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::Bury(SceneObject& object) {
  object.dying_ = true;
  object.Expire();
  for (const auto& component : object.components_) Bury(*component);
  for (const auto& child : object.children_) Bury(*child);
}

void World::Bury(Component& component) {
  component.dying_ = true;
  component.type_link_.Leave();
  StopRoutines(component, /*tasks_too=*/true);
  component.Expire();
}

void World::VisitActive(bool (*matches)(size_t, const Chain<Component>&),
                        const std::function<bool(Component&)>& visit) {
  // By the class's index, so that a search need not visit a component of every class to learn what it is.
  for (size_t index = 0; index < classes_.size(); ++index) {
    const ClassState& state = classes_[index];
    if (state.active.empty() || !matches(index, state.active)) continue;
    for (Component& component : state.active) {
      if (visit(component)) return;
    }
  }
}

SceneObject::Label& World::Intern(Labels& labels, std::string_view text) {
  if (const auto found = labels.find(text); found != labels.end()) return found->second;
  SceneObject::Label& label = labels[std::string(text)];
  label.text = text;
  return label;
}

const SceneObject::Label* World::Lookup(const Labels& labels, std::string_view text) {
  const auto found = labels.find(text);
  return found == labels.end() ? nullptr : &found->second;
}

const std::vector<std::string>& World::layer_names() {
  // An empty list counts as not yet read, so an empty table would be read again at each call. A
  // table of 32 names passes, one of 33 fails.
  if (layer_names_.empty()) {
    const Value names = Content::Get().Data("tables/layers").At("layers");
    if (names.AsList().size() > 32) names.Fail("expected at most 32 layers");
    layer_names_ = Reader().Read<std::vector<std::string>>(names);
  }
  return layer_names_;
}

}  // namespace voidlark
