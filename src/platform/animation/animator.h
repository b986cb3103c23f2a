#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animation_states.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Plays authored states on its object and that object's descendants; docs/drawing.md shows how they are written.
/// Disabling it pauses it. Deactivating its object puts everything back, and it begins anew in its first state.
/// Names of parameters that no state uses are ignored.
class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);

  AnimationStates states;
  float speed = 1;
  /// Goes on while the game is paused.
  bool unscaled = false;

  /// A trigger stays set until a transition uses it up. An inactive object ignores it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// For a state whose `speed` names it; 1 until set.
  void SetFloat(std::string_view name, float value);

  /// Jumps to the start of a state.
  void Play(std::string_view state);
  /// Puts back all that it changed, clears its parameters and shows the start of its first state.
  void Rebind();
  /// Empty if it has no states.
  std::string_view state() const;

 private:
  struct Parameter {
    bool triggered = false;
    bool flag = false;
    /// Whether the flag changed since the animator last looked.
    bool flipped = false;
    float number = 1;
  };
  using State = AnimationGraph::State;
  using Transition = AnimationGraph::Transition;

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  const State& current() const { return states.graph->states[state_]; }
  /// Null for a name that no state uses.
  Parameter* Find(std::string_view name) const;
  Parameter& At(int index) const;
  void Reset();
  void Enter(size_t state);
  void FollowParameters();
  bool Follow(const std::vector<Transition>& transitions);
  void Advance(float seconds);
  /// These run game code, and return false if that sent the animator elsewhere.
  bool ShowPose();
  bool RunDueEvents();

  mutable std::vector<Parameter> parameters_;
  size_t state_ = 0;
  float time_ = 0;
  size_t next_event_ = 0;
  /// The last pose of a state that has ended is shown once, and then left to others.
  bool ended_ = false;
  /// Counts the entries into a state.
  unsigned visit_ = 0;
};

}  // namespace voidlark
