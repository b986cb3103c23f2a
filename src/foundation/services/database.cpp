/*
 * Reads balance values from the remote config service, with a single component that keeps them
 * fresh. Waking registers the defaults and starts a fetch, and each return of focus starts
 * another. Reads make sure the component exists and then ask the service directly, so they do not
 * wait for a fetch.
 */
#include "foundation/services/database.h"

#include "foundation/i_singleton.h"
#include "foundation/persistence.h"
#include "platform/services/services.h"

namespace voidlark {
namespace {

RemoteValues Defaults() {
  constexpr std::pair<std::string_view, int> kDefaults[] = {
      {Database::KeyPlayerDamageMultiplier, 100},
      {Database::KeyEnemyBulletRateMultiplier, 100},
      {Database::KeyEnemyBulletSpeedMultiplier, 100},
      {Database::KeyEnemySpeedMultiplier, 100},
      {Database::KeyBossShotDelayMultiplier, 100},
      {Database::KeyBossBulletSpeedMultiplier, 100},
      {Database::KeySuperTimeMultiplier, 100},
      {Database::KeyAdvIncreaseReward, 100},
      {Database::KeyAdvBaseReward, 1500},
      {Database::KeyGameDifficultyMultiplier, 100},
      {Database::KeyAdmobMediation, false},
      {Database::KeyInterstitialTimer, 120},
  };
  RemoteValues defaults;
  // The table holds ints, so `false` is stored as the number 0.
  for (const auto& [key, number] : kDefaults) defaults.emplace(key, RemoteValue{number});
  return defaults;
}

}  // namespace

void Database::CreateInstance() { EnsureInstance(Instance, "Database"); }

void Database::Awake() {
  // The defaults go in before the first fetch starts, and only for the copy that is kept. The
  // fetch below goes through Instance, as this copy need not be that one.
  if (KeepFirstCopy(Instance, *this)) Services::Get().remote_config->SetDefaults(Defaults());
  Instance->Fetch();
}

void Database::OnFocus(bool focused) {
  if (focused) Fetch();
}

Routine Database::FetchAndActivate() {
  Log::Info("Fetching the remote values");
  // A failure is logged and ends here; the next return of focus tries again.
  try {
    const bool activated = co_await Services::Get().remote_config->FetchAndActivate();
    Log::Info("Fetch complete: {}", activated);
  } catch (const std::exception& failure) {
    Log::Error("The remote values did not arrive: {}", failure.what());
  }
}

RemoteValue Database::GetValue(std::string_view key) {
  CreateInstance();
  return Services::Get().remote_config->Get(key);
}

int Database::GetInt(std::string_view key) { return static_cast<int>(GetValue(key).number); }

float Database::GetPercentage(std::string_view key) { return static_cast<float>(GetValue(key).number) * 0.01f; }

bool Database::GetBool(std::string_view key) { return GetValue(key).AsBool(); }

}  // namespace voidlark
