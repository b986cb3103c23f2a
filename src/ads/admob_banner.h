#pragma once

#include <set>

#include "platform/scene/component.h"
#include "platform/services/ad_networks.h"

namespace voidlark {

enum class BannerType { Small, Smart };
enum class BannerPosition { Bottom, BottomLeft, BottomRight, Center, Top, TopLeft, TopRight };

/// Shows a banner of the first network, from when it starts until it is first disabled.
class AdmobBanner : public Component {
 public:
  static void Describe(Type<AdmobBanner>& type);

  /// The switch of all banners.
  static bool BannersEnabled() { return bannersEnabled; }
  static void SetBannersEnabled(bool enabled);
  static UnitAdNetwork::BannerPlace ConvertPosition(BannerPosition position);

  /// It survives scene loads, and no other banner of its name starts.
  bool IsPersistent() const { return dontDestroyOnLoad; }
  BannerPosition Position() const { return adPosition; }
  void SetPosition(BannerPosition position);

  /// The ad manager hands over the unit of each new record.
  void Initialize(const std::string& id);
  void RequestBanner();
  void DestroyBanner();

 private:
  void Start() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;

  void ChangeBannerState(bool state);
  void OnBannerLoaded();
  void OnBannerFailed(const std::string& error);
  static Routine RequestBannerInTime(Ref<AdmobBanner> banner);

  static inline bool bannersEnabled = true;
  static inline std::set<std::string> singletonBanners;
  static inline Event<bool> OnBannerStateChanged;

  BannerType adSize = BannerType::Smart;
  BannerPosition adPosition = BannerPosition::Top;
  bool dontDestroyOnLoad = false;
  /// Off, this slot never asks for a banner.
  bool android = true;
  std::string bannerID;
  std::unique_ptr<UnitAdNetwork::BannerView> banner;
};

}  // namespace voidlark
