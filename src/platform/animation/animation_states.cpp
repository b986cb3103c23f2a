/*
 * Turns a content map of states into a graph of plain data plus the channels and calls that bind
 * it to one animator's objects. The reader walks the states in map order, and tracks, events and
 * transitions refer to channels, calls, parameters and states by index. Channels and parameters
 * are added when first named and reused afterwards, so states that drive the same property share
 * one entry. The graph is sealed behind a shared pointer at the end, when the last index has been
 * given out.
 */
#include "platform/animation/animation_states.h"

#include "platform/content/content.h"

namespace voidlark {
namespace {

using State = AnimationGraph::State;
using Transition = AnimationGraph::Transition;

/// Reads a map of states, collecting the channels, calls and parameters that they name.
class StatesReader {
 public:
  StatesReader(const Value& source, const Reader& reader) : source_(source), reader_(reader) {}

  // States are pushed in the order of the map, which is what makes a position in `source_` the
  // same number as a position in `graph_.states`.
  AnimationStates Read() {
    for (const auto& [name, state] : source_.AsMap()) graph_.states.push_back(ReadState(name, state));
    if (graph_.states.empty()) source_.Fail("expected at least one state");
    result_.graph = std::make_shared<AnimationGraph>(std::move(graph_));
    return std::move(result_);
  }

 private:
  State ReadState(const std::string& name, const Value& source) {
    State state{.name = name};
    if (source.is_null()) return state;
    const bool has_length = source.Has("length");
    // Length and ease are read ahead of the loop because a track may stand before them in the map.
    // Without a length, keys are laid out over a span of 1.
    const float span = has_length ? source["length"].AsFloat() : 1;
    const Ease ease = source.Has("ease") ? reader_.Read<Ease>(source["ease"]) : Ease::Linear;

    for (const auto& [key, value] : source.AsMap()) {
      if (key == "length" || key == "ease") continue;
      if (key == "loop") {
        state.loop = value.AsBool();
      } else if (key == "keep") {
        state.keep = value.AsBool();
      } else if (key == "speed") {
        ReadSpeed(value, state);
      } else if (key == "when") {
        for (const Value& condition : value.is_list() ? value.AsList() : std::span(&value, 1)) {
          // This state has not been pushed yet, so the current size of the list is the index it
          // will get.
          graph_.from_any.push_back(Conditional(condition.AsText(), graph_.states.size()));
        }
      } else if (key == "on") {
        state.on = ReadTransitions(value);
      } else if (key == "next") {
        // A bare state name becomes one transition without a parameter, which is followed
        // unconditionally once the state is over.
        state.next = value.is_map() ? ReadTransitions(value) : std::vector{Transition{.state = StateIndex(value)}};
      } else if (key == "events") {
        ReadEvents(value, state);
      } else {
        state.tracks.push_back(ReadTrack(key, value, span, ease));
        // The last picture of a list is shown as long as the others.
        state.length = std::max(state.length, value.is_list() ? span : state.tracks.back().keys.end_time());
      }
    }
    if (has_length) {
      // Events are sorted by now, so the last one is the latest. One beyond the end would run only
      // if a frame happened to overshoot far enough.
      if (!state.events.empty() && state.events.back().time > span)
        source["events"].Fail("expected no event after the end");
      state.length = span;
    }
    return state;
  }

  void ReadSpeed(const Value& value, State& state) {
    if (value.is_number()) {
      state.speed = value.AsFloat();
    } else {
      state.speed_parameter = ParameterIndex(value.AsText());
    }
  }

  void ReadEvents(const Value& events, State& state) {
    for (const auto& [label, calls] : events.AsMap()) {
      // The key of the map is the time, wrapped as a value with the source of its calls so that a
      // mistake can be reported there.
      const float time = Value::Scalar(label, calls.source()).AsFloat();
      state.events.push_back({time, result_.calls.size()});
      result_.calls.push_back(Calls::FromContent(calls, reader_));
      state.length = std::max(state.length, time);
    }
    // Events hold indices into `result_.calls`, so sorting them leaves the calls where they are.
    // Being stable, the sort keeps the written order of events with equal times.
    std::ranges::stable_sort(state.events, {}, &AnimationGraph::TimedCalls::time);
  }

  AnimationGraph::Track ReadTrack(const std::string& name, const Value& keys, float span, Ease ease) {
    const Channel channel(name, keys, reader_);
    std::vector<Channel>& channels = result_.channels;
    // Reusing the index of an equal channel lets the animator see that a property goes on from one
    // state to the next, and keeps a single value at rest for it.
    const size_t index = std::ranges::find_if(channels, [&](auto& c) { return c.SameAs(channel); }) - channels.begin();
    if (index == channels.size()) channels.push_back(channel);
    return {index, Keyframes(keys, span, channel.stepped() ? Ease::Step : ease,
                             [&](const Value& key) { return channel.ReadKey(key); })};
  }

  std::vector<Transition> ReadTransitions(const Value& map) {
    std::vector<Transition> transitions;
    for (const auto& [condition, state] : map.AsMap()) transitions.push_back(Conditional(condition, StateIndex(state)));
    return transitions;
  }

  Transition Conditional(const std::string& condition, size_t state) {
    // "not ready" gives the parameter "ready" with `wanted` false, so it shares its index with a
    // plain "ready".
    constexpr std::string_view kNot = "not ";
    const bool negated = condition.starts_with(kNot);
    return {ParameterIndex(condition.substr(negated ? kNot.size() : 0)), !negated, state};
  }

  int ParameterIndex(const std::string& name) {
    std::vector<std::string>& names = graph_.parameters;
    const size_t index = std::ranges::find(names, name) - names.begin();
    if (index == names.size()) names.push_back(name);
    return static_cast<int>(index);
  }

  size_t StateIndex(const Value& name) const {
    // Searches the source and not the states read so far, so a state may lead to one that is
    // written after it.
    const auto states = source_.AsMap();
    const auto found = std::ranges::find(states, name.AsText(), &Value::Entry::key);
    if (found == states.end()) name.Fail(fmt::format("expected the name of a state, not \"{}\"", name.AsText()));
    return found - states.begin();
  }

  const Value source_;
  const Reader& reader_;
  AnimationGraph graph_;
  AnimationStates result_;
};

}  // namespace

AnimationStates AnimationStates::FromContent(const Value& value, const Reader& reader) {
  if (!value.is_scalar()) return StatesReader(value, reader).Read();
  const std::string& id = value.AsText();
  if (!Content::Get().Has(id)) value.Fail(fmt::format("expected states or the id of a file of them, not \"{}\"", id));
  return StatesReader(Content::Get().Data(id), reader).Read();
}

// Only channels and calls refer to scene objects. The graph holds indices and values, so a copy
// can go on sharing it.
void AnimationStates::RemapRefs(const CopyMap& map) {
  for (Channel& channel : channels) channel.RemapRefs(map);
  for (Calls& event : calls) event.RemapRefs(map);
}

}  // namespace voidlark
