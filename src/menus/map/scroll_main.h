#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class ScrollView;

/// Scrolls a level map to the player's progress when it opens, and by its arrow buttons.
class ScrollMain : public Component {
 public:
  static inline Ref<ScrollMain> instance;

  void upScroll() { ScrollBy(kStep); }
  void downScroll() { ScrollBy(-kStep); }

 private:
  /// A share of the whole map.
  static constexpr float kStep = 0.25f;

  void Awake() override;
  void Update() override;
  void ScrollBy(float share);

  Ref<ScrollView> scroll;
  /// The first positioning is still due.
  bool LerpV = true;
};

}  // namespace voidlark
