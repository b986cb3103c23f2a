/*
 * Draws a slot by weight as the spin begins, then turns the disc to an angle worked out for that
 * slot, so the motion only shows a result that is already settled. `Spin` fills `winner_`, which
 * marks the wheel as spinning, and `Update` slows the disc down from `from_` to `to_`. `Settle`
 * empties `winner_` and fires the result, either when the time is up or when the wheel is
 * disabled.
 */
#include "platform/ui/prize_wheel.h"

#include "platform/core/random.h"
#include "platform/ui/image.h"

namespace voidlark {
namespace {

/// How far from its slot's middle the pointer may come to rest, in slots: never so near an edge as to leave a doubt.
constexpr float kRestingPlay = 0.3f;
constexpr float kPointerKickDegrees = 22;
/// The share of a kick that is left after a frame.
constexpr float kPointerSpring = 0.8f;

float WithinTurn(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

}  // namespace

int PickByWeight(std::span<const float> weights, float roll) {
  float total = 0;
  for (const float weight : weights) total += std::max(weight, 0.f);
  // Weights 1, 0 and 3 with a roll of 0.5 leave 2 of 4: slot 0 takes 1, slot 1 is skipped, and
  // slot 2 brings it below zero. A roll of 1 ends on the last slot that has a weight.
  float left = roll * total;
  int picked = 0;
  for (int i = 0; i < std::ssize(weights) && left >= 0; ++i) {
    if (weights[i] <= 0) continue;
    picked = i;
    left -= weights[i];
  }
  return picked;
}

void PrizeSlot::Describe(Type<PrizeSlot>& type) {
  type.Field("weight", &PrizeSlot::weight);
  type.Field("result", &PrizeSlot::result);
  type.Field("passed", &PrizeSlot::passed);
}

void PrizeWheel::Describe(Type<PrizeWheel>& type) {
  type.Field("disc", &PrizeWheel::disc).Required();
  type.Field("slots", &PrizeWheel::slots);
  type.Field("pointer", &PrizeWheel::pointer);
  type.Field("seconds", &PrizeWheel::seconds);
  type.Field("turns", &PrizeWheel::turns);
  type.Field("winner_pictures", &PrizeWheel::winner_pictures);
  type.Field("winner_image", &PrizeWheel::winner_image);
  type.Field("winner_window", &PrizeWheel::winner_window);
  type.Field("started", &PrizeWheel::started);
  type.Field("ticked", &PrizeWheel::ticked);
  type.Field("stopped", &PrizeWheel::stopped);
  type.Method("Spin", &PrizeWheel::Spin);
}

void PrizeWheel::Spin() {
  if (!spin_allowed || spinning() || slots.empty() || !active_and_enabled()) return;
  std::vector<float> weights;
  for (const Ref<PrizeSlot>& slot : slots) weights.push_back(slot->weight);
  winner_ = PickByWeight(weights, Random::Value());

  const float rest = (static_cast<float>(*winner_) + Random::Range(-kRestingPlay, kRestingPlay)) * slot_degrees();
  from_ = WithinTurn(disc->local_rotation());
  // A falling angle turns clockwise. From 10 to a rest at 90 with 4 turns it goes 280 down and
  // then 1440 more, to -1710, which is 90 within a turn.
  to_ = from_ - WithinTurn(from_ - rest) - 360.f * static_cast<float>(turns);
  elapsed_ = 0;
  started();
}

void PrizeWheel::ShowWinner(int picture) {
  if (winner_image && picture >= 0 && picture < std::ssize(winner_pictures)) {
    winner_image->image = winner_pictures[picture];
  }
  SetActiveIfPresent(winner_window, true);
}

void PrizeWheel::Update() {
  if (pointer) pointer->SetLocalRotation(pointer->local_rotation() * kPointerSpring);
  if (!spinning()) return;
  elapsed_ += Time::unscaled_delta();
  if (elapsed_ >= seconds) return Settle();

  const int before = SlotUnderPointer();
  const float left = 1 - elapsed_ / seconds;
  disc->SetLocalRotation(std::lerp(to_, from_, left * left * left));
  if (SlotUnderPointer() == before) return;
  if (pointer) pointer->SetLocalRotation(kPointerKickDegrees);
  slots[before]->passed();
  ticked();
}

void PrizeWheel::Settle() {
  if (!spinning()) return;
  // Emptied before the events fire, so that a handler which disables the wheel does not give the
  // result a second time.
  const int winner = *std::exchange(winner_, std::nullopt);
  disc->SetLocalRotation(WithinTurn(to_));
  slots[winner]->result();
  stopped(winner);
}

int PrizeWheel::SlotUnderPointer() const {
  // With 8 slots, 350 degrees is 7.78 slots and rounds to 8, which the remainder brings back to
  // slot 0.
  return static_cast<int>(std::lround(WithinTurn(disc->local_rotation()) / slot_degrees()) % std::ssize(slots));
}

}  // namespace voidlark
