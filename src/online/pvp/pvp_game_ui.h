// The display of a duel.
// TODO: both come with the duels; until then neither exists in any scene.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

/// One pilot's panel.
class PvpUserWidget : public Component {
 public:
  void ShowShipIcon(int /*ship_type*/) {}
  void ShowLives(int /*lives*/) {}
  void ShowTime(float /*seconds*/) {}
};

class PvpGameUI : public Component {
 public:
  static inline Ref<PvpGameUI> Instance;

  void OnPlayerDead() {}
};

}  // namespace voidlark
