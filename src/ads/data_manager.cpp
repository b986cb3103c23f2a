/*
 * Keeps three counters in memory and in the preferences. Start reads them, and each addition or
 * removal passes through Store, which saves the new total before it calls the listeners.
 */
#include "ads/data_manager.h"

#include "foundation/i_singleton.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

constexpr std::string_view kFreeAdsKey = "FreeAdsNumber", kCheckForAdsKey = "CheckForAds", kIntAdsKey = "IntAds";

void Store(std::string_view key, int value, const Event<int>& updated) {
  Prefs::SetInt(key, value);
  Prefs::Save();
  updated(value);
}

}  // namespace

void DataManager::Describe(Type<DataManager>& type) {
  type.Field("initialFreeAdNumber", &DataManager::initialFreeAdNumber);
  type.Field("initialcheckads", &DataManager::initialcheckads);
  type.Field("initialintads", &DataManager::initialintads);
}

void DataManager::Awake() { KeepFirstCopy(Instance, *this); }

// Has to run before the first addition, which would otherwise count from 0. The initial value
// serves while a key is missing: with 10 free ads and nothing stored, removing 3 stores 7.
void DataManager::ResetFreeAds() {
  FreeAdNumber = Prefs::GetInt(kFreeAdsKey, initialFreeAdNumber);
  intCheckForAds = Prefs::GetInt(kCheckForAdsKey, initialcheckads);
  IntAds = Prefs::GetInt(kIntAdsKey, initialintads);
}

void DataManager::AddFreeAdNumber(int amount) { Store(kFreeAdsKey, FreeAdNumber += amount, FreeAdNumberUpdated); }

void DataManager::AddCheckForADS(int amount) {
  Store(kCheckForAdsKey, intCheckForAds += amount, intCheckForAdsUpdated);
}

void DataManager::AddIntAds(int amount) { Store(kIntAdsKey, IntAds += amount, IntAdsUpdated); }

}  // namespace voidlark
