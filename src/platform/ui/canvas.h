// Canvases, and the widgets that fade and clip whole branches of one.
#pragma once

#include <vector>

#include "platform/ui/widget.h"

namespace voidlark {

/// The root of a piece of interface, drawn over the world. One inside another gives its branch an order of its own and
/// frees it from masks. Disabled, it hides its branch, which goes on running.
class Canvas final : public Widget {
 public:
  static void Describe(Type<Canvas>& type);

  /// Higher is nearer the player.
  int order = 0;
  /// Off, taps pass through everything on it.
  bool takes_taps = true;

  void Affect(UiElement& element) const override;
};

/// Fades an object with all its descendants, or puts all their controls out of use.
class FadeGroup final : public Widget {
 public:
  static void Describe(Type<FadeGroup>& type);

  /// At 0 the group takes no taps either.
  float alpha = 1;
  bool interactable = true;
  bool takes_taps = true;

  void Affect(UiElement& element) const override;
};

/// Cuts off whatever reaches out of its object's box.
class Mask final : public Widget {
 public:
  void Affect(UiElement& element) const override { element.clip = element.VisibleBounds(); }
};

enum class Purpose { Pointing, Drawing };

/// Lists every object that the canvases show, from the back to the front. The list holds until the scene changes.
void CollectElements(Purpose purpose, std::vector<UiElement>& elements);

}  // namespace voidlark
