#include "online/pvp/pvp_wave_data.h"

#include "play/waves/spawn_chicken.h"

namespace voidlark {
namespace {

/// Keeps a wave that is scaled again and again within an int.
constexpr float kMostHealth = 1e9f;

}  // namespace

void PvpWaveData::Describe(Type<PvpWaveData>& type) {
  type.Field("minWaveTimeOffset", &PvpWaveData::minWaveTimeOffset);
  type.Field("maxWaveTimeOffset", &PvpWaveData::maxWaveTimeOffset);
  type.Field("pvpScore", &PvpWaveData::pvpScore);
}

void PvpWaveData::SetHealth(float multiplier) {
  for (const Ref<SpawnChicken>& spawner : object().GetComponentsInChildren<SpawnChicken>(Include::Inactive)) {
    spawner->HeathChicken = RoundToInt(std::min(spawner->HeathChicken * multiplier, kMostHealth));
  }
}

}  // namespace voidlark
