#pragma once

#include <optional>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/render/renderer.h"
#include "platform/render/scatter.h"

namespace voidlark {

/// Sparks, smoke and debris: a burst, a stream, or both. Lengths are world units, scaled with the object.
/// Playing, stopping and asking include the particles of its descendants, so that a layered effect acts as one.
class Particles : public Renderer {
 public:
  static void Describe(Type<Particles>& type);

  Picture image;
  bool play_on_enable = true;
  /// How many appear at the start of each round, and how many a second during it.
  int burst = 0;
  float rate = 0;
  /// Seconds before the first round, and of each round. A stream with no duration runs until it is stopped.
  float delay = 0;
  float duration = 0;
  bool loop = false;
  /// Whether particles move along with the object.
  bool local = false;
  bool unscaled = false;

  /// Where they appear: anywhere within this circle plus this box.
  float radius = 0;
  Vec2 box;
  FloatRange life{0.5f, 0.5f};
  FloatRange speed;
  /// The direction of flight, in degrees from the object's right.
  FloatRange angle{0, 360};
  /// Of the picture's longer side.
  FloatRange size{0.25f, 0.25f};
  FloatRange rotation{0, 360};
  FloatRange spin;
  /// Points the picture's top along the flight, instead of `rotation` and `spin`.
  bool align = false;
  Vec2 gravity;
  /// How quickly they slow down, per second.
  float drag = 0;

  /// Over a particle's life, 0..1: factors of its size and its alpha, and the colour that it turns into.
  Curve grow{1};
  Curve fade{1, 0};
  std::optional<Color> end_color;

  /// Starts a first round, unless one is under way.
  void Play();
  /// Emits no more; those in flight live on.
  void Stop();
  /// Removes those in flight.
  void Clear();
  /// Whether it is emitting or has particles in flight.
  bool playing() const;
  bool stopped() const { return !playing(); }
  int count() const { return static_cast<int>(particles_.size()); }

  void Draw(Painter& painter, const Pose& pose) const override;
  Rect BoundsAt(const Pose& pose) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size, rotation, spin;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  template <class Visit>
  static void ForEachIn(const SceneObject& object, const Visit& visit);
  void Begin();
  void RunEmitter(float seconds);
  void Emit(int count);

  std::vector<Particle> particles_;
  Scatter scatter_{serial()};
  bool emitting_ = false;
  bool burst_due_ = false;
  /// Within the round; negative during the delay.
  float time_ = 0;
  /// The fraction of a particle that the stream has not emitted yet.
  float owed_ = 0;
};

}  // namespace voidlark
