/*
 * Steps through an animation graph: once a frame it follows transitions that the parameters allow,
 * moves the time on, drives the channels of the current state and runs the events that are due.
 * Game code sets parameters or calls `Play` at other times, but it can also run in the middle of a
 * step, from an event or a driven property. `Enter` is the one place that changes the state, and
 * it counts each visit so that the loops that were interrupted can notice and stop.
 */
#include "platform/animation/animator.h"

#include "platform/scene/guarded.h"

namespace voidlark {

void Animator::Describe(Type<Animator>& type) {
  type.Field("states", &Animator::states);
  type.Field("speed", &Animator::speed);
  type.Field("unscaled", &Animator::unscaled);
  type.Method("SetTrigger", &Animator::SetTrigger);
  type.Method("ResetTrigger", &Animator::ResetTrigger);
  type.Method("SetBool", &Animator::SetBool);
  type.Method("Play", &Animator::Play);
  type.Method("Rebind", &Animator::Rebind);
}

Animator::Parameter& Animator::At(int index) const {
  // The list gets its size on first use, with default values. Later calls find the size unchanged,
  // so references handed out earlier stay valid while the graph is the same.
  parameters_.resize(states.graph->parameters.size());
  return parameters_[index];
}

Animator::Parameter* Animator::Find(std::string_view name) const {
  if (!states.graph) return nullptr;
  const std::vector<std::string>& names = states.graph->parameters;
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? nullptr : &At(static_cast<int>(found - names.begin()));
}

void Animator::SetTrigger(std::string_view name) {
  // On an inactive object this also clears a trigger that was still waiting.
  if (Parameter* parameter = Find(name)) parameter->triggered = object().active_in_hierarchy();
}

void Animator::ResetTrigger(std::string_view name) {
  if (Parameter* parameter = Find(name)) parameter->triggered = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  Parameter* parameter = Find(name);
  if (!parameter) return;
  // The game fires some names as triggers and clears them as flags.
  parameter->flipped |= value ? !parameter->flag : parameter->flag || parameter->triggered;
  parameter->flag = value;
  parameter->triggered = false;
}

bool Animator::GetBool(std::string_view name) const {
  const Parameter* parameter = Find(name);
  return parameter && parameter->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Parameter* parameter = Find(name)) parameter->number = value;
}

std::string_view Animator::state() const { return states.graph ? current().name : std::string_view(); }

void Animator::Play(std::string_view state) {
  if (!states.graph) return;
  const std::vector<State>& all = states.graph->states;
  const auto found = std::ranges::find(all, state, &State::name);
  if (found == all.end()) return Log::Warning("{} has no animation state {}", object().name(), state);
  Enter(found - all.begin());
  if (object().active_in_hierarchy()) ShowPose();
}

void Animator::Rebind() {
  Reset();
  if (states.graph && object().active_in_hierarchy()) ShowPose();
}

void Animator::OnEnable() {
  if (states.graph && !ended_) ShowPose();
}

void Animator::OnDisable() {
  // Disabling the component alone leaves the object active, so state, time and driven values stay
  // for `OnEnable` to take up again.
  if (!object().active_in_hierarchy()) Reset();
}

void Animator::Reset() {
  if (!states.graph) return;
  std::ranges::fill(parameters_, Parameter());
  Enter(0);
  // `Enter` skips the release after a state with `keep` and otherwise looks only at the tracks of
  // the state it leaves, so what is still driven is put back here.
  for (Channel& channel : states.channels) channel.Release();
}

void Animator::Enter(size_t state) {
  const State& left = current();
  state_ = state;
  time_ = 0;
  next_event_ = 0;
  ended_ = false;
  // Counts even when a state is entered again from itself, which comparing state indices would
  // miss.
  ++visit_;
  if (left.keep) return;
  for (const auto& track : left.tracks) {
    const auto& tracks = current().tracks;
    // A channel that the new state drives too is not released, so its property does not jump to
    // its rest value in between and keeps the rest it noted first.
    const bool goes_on = std::ranges::find(tracks, track.channel, &AnimationGraph::Track::channel) != tracks.end();
    if (!goes_on) states.channels[track.channel].Release();
  }
}

void Animator::Animate() {
  if (!states.graph) return;
  FollowParameters();
  // Entering a state can release a property that switches this animator or its object off, so this
  // has to be asked after the transitions.
  if (!active_and_enabled()) return;
  const State& state = current();
  const float factor = state.speed_parameter == AnimationGraph::kNone ? state.speed : At(state.speed_parameter).number;
  // A negative product is held at 0, so time stands still and does not run backwards.
  Advance(std::max(speed * factor, 0.f) * (unscaled ? Time::unscaled_delta() : Time::delta()));
}

void Animator::FollowParameters() {
  // From any state, a flag counts only as it changes: while it stays set, it must not cut every other state short.
  for (const Transition& transition : states.graph->from_any) {
    // These transitions are built from a written condition, so the index is never `kNone` here.
    Parameter& parameter = At(transition.parameter);
    if ((transition.wanted && parameter.triggered) || (parameter.flipped && parameter.flag == transition.wanted)) {
      parameter.triggered = parameter.flipped = false;
      // The first match wins and ends the look at parameters for this frame. Other flips are not
      // cleared and can still count in the next one.
      return Enter(transition.state);
    }
  }
  for (Parameter& parameter : parameters_) parameter.flipped = false;
  Follow(current().on);
}

bool Animator::Follow(const std::vector<Transition>& transitions) {
  for (const Transition& transition : transitions) {
    if (transition.parameter != AnimationGraph::kNone) {
      Parameter& parameter = At(transition.parameter);
      if ((parameter.flag || parameter.triggered) != transition.wanted) continue;
      // Only the transition that is taken uses up its trigger; one further down the list would no
      // longer see it.
      parameter.triggered = false;
    }
    Enter(transition.state);
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  const State& state = current();
  if (!ended_) {
    time_ += seconds;
    // False means that game code moved or stopped the animator, so the state held here must not be
    // advanced further.
    if (!ShowPose() || !RunDueEvents() || time_ < state.length) return;
  }
  // An ended state comes here in each frame without advancing, so it can still leave when a
  // condition in `next` comes true later.
  if (Follow(state.next)) {
    if (active_and_enabled()) ShowPose();
  } else if (state.loop && state.length > 0) {
    // The excess is kept: length 1 and time 1.25 go on at 0.25. Events up to there run in the next
    // frame. A loop of length 0 ends instead, as it has no remainder to take.
    time_ = std::fmod(time_, state.length);
    next_event_ = 0;
    ShowPose();
  } else {
    ended_ = true;
  }
}

bool Animator::ShowPose() {
  const unsigned visit = visit_;
  const State& state = current();
  for (const auto& track : state.tracks) {
    // Holding the time at the length makes the last pose exact when a frame overshoots it.
    states.channels[track.channel].Drive(track.keys.At(std::min(time_, state.length)));
    if (visit != visit_ || destroyed()) return false;
  }
  return true;
}

bool Animator::RunDueEvents() {
  const unsigned visit = visit_;
  const auto& events = current().events;
  while (next_event_ < events.size() && events[next_event_].time <= time_) {
    // The index moves on before the calls run. If they enter a state, its reset to 0 stands, and
    // if they disable the animator, the same event is not repeated on resuming.
    const Calls& calls = states.calls[events[next_event_++].calls];
    Guarded(this, "animation event", [&] { calls.Run(); });
    if (visit != visit_ || !active_and_enabled()) return false;
  }
  return true;
}

}  // namespace voidlark
