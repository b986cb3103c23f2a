// A wheel of fortune and its slots. The template `ui/prize_wheel` puts them together.
#pragma once

#include <optional>
#include <span>

#include "platform/content/bindings.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;

/// One wedge of a wheel.
class PrizeSlot final : public Component {
 public:
  static void Describe(Type<PrizeSlot>& type);

  /// Its odds against the other slots' weights; 0 never wins.
  float weight = 1;
  /// The wheel stopped on it.
  AuthoredEvent<> result;
  /// The pointer has just left it.
  AuthoredEvent<> passed;
};

/// The index that `roll` (0..1) falls on, each weight taking its share of the range. 0 if none has any.
int PickByWeight(std::span<const float> weights, float roll);

/// Turns clockwise under a pointer at its top, and stops on a slot drawn by weight. A spin that was paid for is never
/// lost: a wheel that is closed or unloaded while it turns gives its result at once.
class PrizeWheel final : public Component {
 public:
  static void Describe(Type<PrizeWheel>& type);

  /// While this is off, no wheel starts.
  static inline bool spin_allowed = true;

  /// What turns. Unturned, it has slot 0 under the pointer and the others following clockwise.
  Ref<SceneObject> disc;
  std::vector<Ref<PrizeSlot>> slots;
  /// Is knocked aside by each slot.
  Ref<SceneObject> pointer;
  /// Unscaled.
  float seconds = 4;
  int turns = 4;
  /// `ShowWinner` puts one of the pictures on the image and activates the window. All three are optional.
  std::vector<Picture> winner_pictures;
  Ref<Image> winner_image;
  Ref<SceneObject> winner_window;

  AuthoredEvent<> started;
  /// The pointer has moved on to another slot.
  AuthoredEvent<> ticked;
  /// After the result of the winning slot, whose index it passes.
  AuthoredEvent<int> stopped;

  bool spinning() const { return winner_.has_value(); }
  /// Does nothing while it is spinning or out of sight.
  void Spin();
  void ShowWinner(int picture);

 private:
  void Update() override;
  void OnDisable() override { Settle(); }

  void Settle();
  float slot_degrees() const { return 360.f / static_cast<float>(slots.size()); }
  int SlotUnderPointer() const;

  std::optional<int> winner_;
  /// The disc's rotation as the spin begins and ends.
  float from_ = 0, to_ = 0;
  float elapsed_ = 0;
};

}  // namespace voidlark
