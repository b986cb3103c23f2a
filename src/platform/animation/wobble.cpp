/*
 * Moves an object along one sine wave. `Animate` advances the cycle and hands the wave to `Show`,
 * which applies it to each effect that is not zero. Disabling shows a wave of 0, which takes back
 * swing, bob, pulse and fade, but not the spin.
 */
#include "platform/animation/wobble.h"

#include "platform/animation/channel.h"

namespace voidlark {

void Wobble::Describe(Type<Wobble>& type) {
  type.Field("spin", &Wobble::spin);
  type.Field("swing", &Wobble::swing);
  type.Field("pulse", &Wobble::pulse);
  type.Field("bob", &Wobble::bob);
  type.Field("fade", &Wobble::fade);
  type.Field("rate", &Wobble::rate);
  type.Field("phase", &Wobble::phase);
  type.Field("unscaled", &Wobble::unscaled);
}

void Wobble::Animate() {
  const float seconds = unscaled ? Time::unscaled_delta() : Time::delta();
  if (spin != 0) object().Rotate(spin * seconds);
  cycle_ = Repeat(cycle_ + rate * seconds, 1);
  const float wave = std::sin(2 * kPi * cycle_);
  // The dimming runs from 0 at the wave's top to 1 at its bottom.
  Show(wave, (1 - wave) / 2);
}

void Wobble::Show(float wave, float dimming) {
  SceneObject& part = object();
  // Turns and moves are added as differences, so that code can steer the same object.
  const float change = wave - std::exchange(wave_, wave);
  // With a swing of 10, a wave going from 0.2 to 0.5 turns the part by 3 degrees.
  if (swing != 0) part.Rotate(swing * change);
  if (bob != Vec2(0)) part.SetLocalPosition(Vec2(part.local_position()) + bob * change);
  if (pulse != Vec2(0)) part.SetLocalScale(scale_.Next(part.local_scale(), 1.f + pulse * wave));
  if (fade != 0) {
    // Looked up on first use and kept; while nothing is found, each call tries again.
    if (!faded_) std::tie(faded_, faded_color_) = FindFieldOn(part, "color", typeid(Color));
    if (!faded_) return;
    float& alpha = faded_color_->As<Color>(*faded_)->a;
    alpha = alpha_.Next(alpha, 1 - fade * dimming);
  }
}

}  // namespace voidlark
