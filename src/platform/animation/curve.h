// Values that change with time, by keys. In content:
//
//     3                            always the same
//     [0, 1, 0]                    evenly spread
//     {0: 0, 0.2 Out: 1, 1: 0}     by time, each with an optional way of easing into it
//     {0: 0, 1: 1, ease: InOut, wrap: PingPong}
#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/core/math.h"

namespace voidlark {

class Value;

/// `Back` overshoots a little and `Bounce` rebounds; `Step` waits and then jumps.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Step };

/// Reshapes a progress of 0..1.
float Eased(Ease ease, float progress);

/// Keys of up to four numbers each.
class Keyframes {
 public:
  using Sample = glm::vec4;
  /// What follows the last key.
  enum class Wrap { Clamp, Loop, PingPong };
  struct Key {
    float time;
    Sample value;
    Ease ease = Ease::Linear;
  };

  /// At least one key, in order of time.
  explicit Keyframes(std::vector<Key> keys) : keys_(std::move(keys)) {}
  /// A list is spread over `span` seconds; with `Ease::Step`, its last item gets a share of them too.
  Keyframes(const Value& value, float span, Ease ease, const std::function<Sample(const Value&)>& read);

  Sample At(float time) const;
  float end_time() const { return keys_.back().time; }

 private:
  std::vector<Key> keys_;
  Wrap wrap_ = Wrap::Clamp;
};

/// Maps a number to a number; lists are spread over 0..1. Copies share their keys.
class Curve {
 public:
  /// Always 0.
  Curve() = default;
  Curve(std::initializer_list<float> values);
  static Curve FromContent(const Value& value);

  float operator()(float time) const { return keys_ ? keys_->At(time).x : 0; }

 private:
  std::shared_ptr<const Keyframes> keys_;
};

}  // namespace voidlark
