// The wave manager of a duel.
#pragma once

#include "play/level_manager_base.h"

namespace voidlark {

class ChickenControl;

enum class PvpGameMode { Ai1v1, Ai1v3, Ai2v2, Player1v1 = 100, Player1v3, Player2v2 };

// TODO: both come with the duels.
struct PvpRules {
  int playerCount = 2;
  int playerLives = 3;
};

class LevelManagerMultiplayer : public LevelManagerBase {
 public:
  static inline Ref<LevelManagerMultiplayer> Instance;
  static inline PvpGameMode GameMode = PvpGameMode::Ai1v1;
  static PvpRules Rules() { return {}; }

  float GameTime() const { return 0; }
  int ActiveWaveIndex() const { return 0; }
  Ref<ChickenControl> ActiveWave() const { return {}; }
  int PvpScore() const { return 0; }
};

}  // namespace voidlark
