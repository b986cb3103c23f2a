/*
 * Runs one banner view per component, for the unit id that Initialize receives. RequestBanner
 * builds a fresh view, subscribes to its events and starts the load; a loaded view is shown, while
 * a failed one leads to another request after a wait. The switch shared by all banners, a stored
 * purchase and the manager's OnAdsDisabled event each take the view down. The id must arrive
 * before a request, which otherwise ends in a log line.
 */
#include "ads/admob_banner.h"

#include "ads/ad_manager.h"
#include "ads/mediators/admob_mediator.h"
#include "platform/services/services.h"
#include "platform/storage/prefs.h"

namespace voidlark {
namespace {

bool BoughtOff() { return Prefs::GetInt(AdManager::kPurchaseKey) == 1; }

}  // namespace

void AdmobBanner::Describe(Type<AdmobBanner>& type) {
  type.Field("adSize", &AdmobBanner::adSize);
  type.Field("adPosition", &AdmobBanner::adPosition);
  type.Field("dontDestroyOnLoad", &AdmobBanner::dontDestroyOnLoad);
  type.Field("android", &AdmobBanner::android);
}

void AdmobBanner::SetBannersEnabled(bool enabled) {
  // The flag already holds the new value when the listeners run, and RequestBanner relies on that
  // when one of them calls it. Setting the same value again tells nobody.
  if (std::exchange(bannersEnabled, enabled) != enabled) OnBannerStateChanged(enabled);
}

UnitAdNetwork::BannerPlace AdmobBanner::ConvertPosition(BannerPosition position) {
  using enum UnitAdNetwork::BannerPlace;
  // Indexed by the enumerator's value, so the order must match BannerPosition: BottomRight is 2
  // and picks the third entry. A negative value turns into a huge index and falls back to Top.
  constexpr std::array kPlaces{Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight};
  const auto index = static_cast<size_t>(position);
  return index < kPlaces.size() ? kPlaces[index] : Top;
}

void AdmobBanner::SetPosition(BannerPosition position) {
  if (std::exchange(adPosition, position) != position && banner) banner->MoveTo(ConvertPosition(position));
}

void AdmobBanner::Start() {
  // Leaves before anything is subscribed or registered, so a repeated copy never asks for a
  // banner.
  if (singletonBanners.contains(object().name())) return Destroy(object());
  if (dontDestroyOnLoad) {
    singletonBanners.insert(object().name());
    KeepAcrossLoads(object());
  }
  if (!AdManager::Instance) return;
  OnBannerStateChanged.Subscribe(this, &AdmobBanner::ChangeBannerState);
  AdManager::Instance->OnAdsDisabled.Subscribe(this, &AdmobBanner::DestroyBanner);
  AdManager::Instance->RegisterBanner(*this);
}

void AdmobBanner::OnDisable() {
  DestroyBanner();
  OnBannerStateChanged.Unsubscribe(this);
  if (AdManager::Instance) AdManager::Instance->UnregisterBanner(*this);
}

void AdmobBanner::OnFocus(bool /*focused*/) {
  if (BoughtOff()) DestroyBanner();
}

void AdmobBanner::Initialize(const std::string& id) {
  bannerID = id;
  AdLog::Basic("Admob banner initialized!");
  if (bannersEnabled) RequestBanner();
}

void AdmobBanner::RequestBanner() {
  // Comes before the checks, so a request that they stop also leaves no old banner behind.
  DestroyBanner();
  if (!android || !bannersEnabled || BoughtOff()) return;
  if (!active_and_enabled()) return AdLog::DetailError("Trying to load admob banner but its object is disabled!");
  if (bannerID.empty()) return AdLog::DetailError("Trying to load admob banner but the id is not set!");
  AdLog::Detail("Requesting Admob banner...");
  using enum UnitAdNetwork::BannerSize;
  banner = Services::Get().unit_ads->CreateBanner(bannerID, adSize == BannerType::Small ? Standard : FullWidth,
                                                  ConvertPosition(adPosition));
  // Both handlers are in place before the load starts, so that its answer cannot be missed.
  banner->loaded.Subscribe(this, &AdmobBanner::OnBannerLoaded);
  banner->failed.Subscribe(this, &AdmobBanner::OnBannerFailed);
  banner->Load(AdmobMediator::NewRequest());
}

void AdmobBanner::DestroyBanner() {
  // The member is emptied first and the old view dies with the condition, before the log line.
  // Without a view the call is silent.
  if (std::exchange(banner, nullptr)) AdLog::Detail("Banner destroyed");
}

void AdmobBanner::ChangeBannerState(bool state) {
  if (!state || !AdManager::AdsEnabled()) return DestroyBanner();
  if (!banner) RequestBanner();
}

void AdmobBanner::OnBannerLoaded() {
  if (!bannersEnabled) return DestroyBanner();
  AdLog::Detail("Showing Admob banner...");
  if (banner) banner->Show();
}

void AdmobBanner::OnBannerFailed(const std::string& error) {
  AdLog::DetailError("Admob banner failed to load: {}", error);
  // The wait runs in the manager's queue and can outlast this component, so the routine holds a
  // Ref and tests it, and the switch, again afterwards.
  if (bannersEnabled) AdManager::Instance->QueueRoutine(RequestBannerInTime(this));
}

Routine AdmobBanner::RequestBannerInTime(Ref<AdmobBanner> banner) {
  co_await RealSeconds(AdManager::retryInterval);
  if (banner && bannersEnabled) banner->RequestBanner();
}

}  // namespace voidlark
