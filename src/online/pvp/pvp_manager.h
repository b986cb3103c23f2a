// The judge of a duel.
#pragma once

#include <memory>
#include <vector>

#include "online/pvp/i_pvp_unit.h"
#include "online/pvp/level_manager_multiplayer.h"

namespace voidlark {

struct PvpResult {
  /// Null while the duel is undecided.
  IPvpUnit* Winner = nullptr;
  PvpResultID ResultID = PvpResultID::None;
};

// TODO: the judges come with the duels; until then nothing is ever decided.
class PvpManager {
 public:
  virtual ~PvpManager() = default;

  virtual void Update() {}
  virtual PvpResult CheckWinner() { return {}; }
  /// The players, or their teams.
  std::vector<IPvpUnit*> Units() const { return {}; }
  IPvpUnit* Leader() const { return nullptr; }
  int BestWave() const { return 0; }
};

class FreeForAllPvpManager : public PvpManager {
 public:
  FreeForAllPvpManager(const PvpRules&, std::vector<Ref<IPvpUnit>> /*players*/) {}
};

class PvpTeam {
 public:
  PvpTeam(int /*team*/, std::vector<Ref<IPvpUnit>> /*players*/) {}
};

class TeamPvpManager : public PvpManager {
 public:
  TeamPvpManager(const PvpRules&, std::vector<PvpTeam> /*teams*/) {}
};

}  // namespace voidlark
