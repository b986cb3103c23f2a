/*
 * Simulates and draws small pictures that fly, age and vanish. `Begin` arms the emitter, and
 * `Animate` then moves the living particles, drops the expired ones and lets `RunEmitter` add new
 * ones through `Emit`. Particles are kept in world space, or in the object's own space if `local`
 * is set, and emission, drawing and bounds all have to agree on that choice.
 */
#include "platform/render/particles.h"

namespace voidlark {

void Particles::Describe(Type<Particles>& type) {
  type.Extends<Renderer>();
  type.Field("image", &Particles::image).Required();
  type.Field("play_on_enable", &Particles::play_on_enable);
  type.Field("burst", &Particles::burst);
  type.Field("rate", &Particles::rate);
  type.Field("delay", &Particles::delay);
  type.Field("duration", &Particles::duration);
  type.Field("loop", &Particles::loop);
  type.Field("local", &Particles::local);
  type.Field("unscaled", &Particles::unscaled);
  type.Field("radius", &Particles::radius);
  type.Field("box", &Particles::box);
  type.Field("life", &Particles::life);
  type.Field("speed", &Particles::speed);
  type.Field("angle", &Particles::angle);
  type.Field("size", &Particles::size);
  type.Field("rotation", &Particles::rotation);
  type.Field("spin", &Particles::spin);
  type.Field("align", &Particles::align);
  type.Field("gravity", &Particles::gravity);
  type.Field("drag", &Particles::drag);
  type.Field("grow", &Particles::grow);
  type.Field("fade", &Particles::fade);
  type.Field("end_color", &Particles::end_color);
  type.Method("Play", &Particles::Play);
  type.Method("Stop", &Particles::Stop);
  type.Method("Clear", &Particles::Clear);
}

// Visits the object's own layers, then those below it, depth first. An inactive child is skipped
// with everything under it.
template <class Visit>
void Particles::ForEachIn(const SceneObject& object, const Visit& visit) {
  for (const auto& component : object.components()) {
    if (Particles* particles = ComponentCast<Particles>(*component)) visit(*particles);
  }
  for (const auto& child : object.child_list()) {
    if (child->active_self()) ForEachIn(*child, visit);
  }
}

void Particles::Play() {
  ForEachIn(object(), [](Particles& layer) { layer.Begin(); });
}

void Particles::Stop() {
  ForEachIn(object(), [](Particles& layer) { layer.emitting_ = false; });
}

void Particles::Clear() {
  ForEachIn(object(), [](Particles& layer) { layer.particles_.clear(); });
}

bool Particles::playing() const {
  bool any = false;
  ForEachIn(object(), [&](const Particles& layer) { any = any || layer.emitting_ || !layer.particles_.empty(); });
  return any;
}

void Particles::Awake() {
  // With a life of 0.5 and rounds of 0.2 seconds, bursts of up to 4 rounds are allowed for. This
  // only reserves memory; the list can still grow beyond it.
  const int bursts_in_flight = loop && duration > 0 ? CeilToInt(life.largest() / duration) + 1 : 1;
  particles_.reserve(std::max(0, burst * bursts_in_flight + CeilToInt(rate * (life.largest() + Time::kFrameSeconds))));
}

void Particles::OnEnable() {
  Renderer::OnEnable();
  if (play_on_enable) Begin();
}

// Clearing `emitting_` matters as well, since `Begin` would otherwise refuse to start when the
// object is enabled again.
void Particles::OnDisable() {
  Renderer::OnDisable();
  emitting_ = false;
  particles_.clear();
}

// The clock starts below zero and reaches it when the delay is over. A round under way, or still
// waiting out its delay, is left alone.
void Particles::Begin() {
  if (emitting_) return;
  emitting_ = burst_due_ = true;
  time_ = -delay;
  owed_ = 0;
}

void Particles::Animate() {
  const float seconds = unscaled ? Time::kFrameSeconds : Time::delta();
  // Dividing keeps the factor between 0 and 1 however strong the drag or long the step, where
  // subtracting could reverse the flight.
  const float slowing = 1 / (1 + drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
  }
  // Expired particles leave before new ones come, which keeps the list within its reserve. New
  // ones are first drawn where they appear, at age 0.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) RunEmitter(seconds);
}

void Particles::RunEmitter(float seconds) {
  time_ += seconds;
  if (time_ < 0) return;
  if (std::exchange(burst_due_, false)) Emit(burst);

  // A rate of 30 over steps of 0.05 seconds owes 1.5: one particle appears and 0.5 is carried
  // over, so the next step emits two.
  owed_ += rate * seconds;
  const int due = FloorToInt(owed_);
  owed_ -= static_cast<float>(due);
  Emit(due);

  // Without a rate, a duration of zero ends the round right after its burst.
  const bool endless = duration <= 0 && rate > 0;
  if (endless || time_ < duration) return;
  emitting_ = burst_due_ = loop;
  // Keeps the overshoot, so that rounds do not drift: 1.01 seconds into a round of 1 leaves 0.01.
  // The delay is not repeated.
  time_ -= duration;
}

void Particles::Emit(int count) {
  if (count <= 0) return;
  // Local particles start untransformed, as `Draw` applies the object's pose to them later; doing
  // both would apply it twice.
  const Pose pose = local ? Pose() : object().pose();
  const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
  for (int i = 0; i < count; ++i) {
    const Vec2 heading = Direction(scatter_.In(angle));
    Vec2 start = Direction(scatter_.In({0, 360}));
    // The root spreads particles evenly over the circle. A quarter of them land within half the
    // radius, which is a quarter of the area.
    start *= radius * std::sqrt(scatter_.Next());
    start += box * Vec2{scatter_.Next() - 0.5f, scatter_.Next() - 0.5f};
    // A particle at rest still needs a heading to be aligned with.
    constexpr float kLeastSpeed = 1e-4f;
    particles_.push_back({.position = pose.Apply(start),
                          .velocity = Rotated(heading * pose.scale, pose.axis) * (scatter_.In(speed) + kLeastSpeed),
                          .age = 0,
                          .life = std::max(scatter_.In(life), Time::kFrameSeconds),
                          .size = scatter_.In(size) * scale,
                          .rotation = pose.rotation + scatter_.In(rotation),
                          .spin = scatter_.In(spin)});
  }
}

void Particles::Draw(Painter& painter, const Pose& pose) const {
  if (!image) return;
  // The longer side becomes 1, so that `size` scales it directly: a picture of 64 by 32 becomes 1
  // by 0.5.
  const Rect shape = Rect::Around({}, image.size() / std::max(image.size().x, image.size().y));
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    // An upright picture's top already points to 90 degrees.
    const float turn = align ? AngleOf(particle.velocity) - 90 : particle.rotation + particle.spin * particle.age;
    const Pose own{Vec3(particle.position, 0), turn, Direction(turn), Vec2(particle.size * grow(progress))};
    const Color tint = end_color ? Lerp(color, *end_color, progress) : color;
    painter.SetPose(local ? pose * own : own);
    painter.Draw(image, shape, tint.WithAlpha(tint.a * fade(progress)));
  }
}

Rect Particles::BoundsAt(const Pose& pose) const {
  const float scale = local ? std::max(std::abs(pose.scale.x), std::abs(pose.scale.y)) : 1;
  Rect all{pose.position, pose.position};
  for (const Particle& particle : particles_) {
    const Vec2 center = local ? pose.Apply(particle.position) : particle.position;
    // The whole size serves as the reach from the centre. Even a square's corner is only about
    // 0.71 of its side away, so the picture fits at any turn.
    const float reach = particle.size * grow(particle.age / particle.life) * scale;
    all = {glm::min(all.min, center - reach), glm::max(all.max, center + reach)};
  }
  return all;
}

}  // namespace voidlark
