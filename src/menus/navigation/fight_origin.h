// The result screens choose their way out by the screen that the fight was started from, `preGameState`. A shop opened
// over them takes that value for its own way back, so it is put aside meanwhile.
#pragma once

#include "foundation/game_state.h"
#include "platform/scene/objects.h"

namespace voidlark {

/// Every fight's scene has a display of this name, also under its result screens.
inline bool InFightScene() { return static_cast<bool>(Find("gameUI")); }

inline GameState fight_origin = GameState::HomeScene;

}  // namespace voidlark
