#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/content/bindings.h"

namespace voidlark {

/// The states of an animator and the ways between them. It never changes, so all copies of a template share it.
struct AnimationGraph {
  static constexpr int kNone = -1;

  struct Track {
    size_t channel;
    Keyframes keys;
  };
  struct TimedCalls {
    float time;
    size_t calls;
  };
  /// Leads to a state when a parameter has the wanted value; without a parameter, always.
  struct Transition {
    int parameter = kNone;
    bool wanted = true;
    size_t state;
  };
  struct State {
    std::string name;
    float length = 0;
    bool loop = false;
    bool keep = false;
    float speed = 1;
    int speed_parameter = kNone;
    std::vector<Track> tracks;
    std::vector<TimedCalls> events;
    /// Looked at in every frame, and at the end of the state.
    std::vector<Transition> on, next;
  };

  std::vector<State> states;
  std::vector<Transition> from_any;
  std::vector<std::string> parameters;
};

/// A graph, bound to the objects of one animator. In content, a map of states or the id of a file that holds one.
struct AnimationStates {
  static AnimationStates FromContent(const Value& value, const Reader& reader);
  void RemapRefs(const CopyMap& map);

  std::shared_ptr<const AnimationGraph> graph;
  std::vector<Channel> channels;
  std::vector<Calls> calls;
};

}  // namespace voidlark
