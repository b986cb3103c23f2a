/*
 * Implements both ad network interfaces with tip cards and tip banners. Answers to loads go
 * through Background::Later, so they arrive after the asking call has returned, and they test the
 * supply at that moment. The unit network hands each ad to the caller as an object, while the
 * location network keeps a set of what is cached and reports through events shared by all
 * listeners. On either one, showing an ad uses it up.
 */
#include "ads/local/local_ad_networks.h"

#include <map>
#include <set>

#include "ads/local/tip_card.h"
#include "platform/scene/background.h"
#include "platform/services/ad_supply.h"
#include "platform/services/services.h"
#include "platform/ui/ui_rect.h"

namespace voidlark {
namespace {

constexpr const char* kNoFill = "No fill";
constexpr int kNoFillCode = 1;
constexpr double kVideoReward = 1500;
using enum AdSupply::Network;
constexpr std::string_view kFirstSponsor = "Flight School", kSecondSponsor = "Hangar Nine";
/// The first network, like a real one, has nothing for some requests: every third load of a unit. The second fills
/// all of them, so it shows in the first one's place until that tries again.
constexpr int kLoadsPerNoFill = 3;

class LocalAd : public UnitAdNetwork::Ad, public std::enable_shared_from_this<LocalAd> {
 public:
  LocalAd(AdKind kind, std::string unit) : kind_(kind), unit_(std::move(unit)) {}

  bool CanShow() const override { return !used_ && AdSupply::IsSwitchedOn(kFirst); }

  void Show() override {
    used_ = true;
    // The callback holds the ad itself, because a listener of closed may request the next ad and
    // drop the last other reference while the event is still running. The reward goes out before
    // closed for the same unit.
    TipCard::Open(kind_, unit_, kFirstSponsor, [ad = shared_from_this()](bool watched) {
      if (watched) ad->rewarded(kVideoReward);
      ad->closed();
    });
  }

 private:
  AdKind kind_;
  std::string unit_;
  bool used_ = false;
};

class LocalBanner : public UnitAdNetwork::BannerView, public Entity {
 public:
  using Size = UnitAdNetwork::BannerSize;
  using Place = UnitAdNetwork::BannerPlace;

  LocalBanner(Size size, Place place) : size_(size), place_(place) {}
  // The strip is kept across scene loads, so it has to be removed here.
  ~LocalBanner() override { Destroy(view_); }

  void Load(const UnitAdNetwork::Request&) override {
    Background::Later(this, [this] { AdSupply::IsSwitchedOn(kFirst) ? loaded() : failed(kNoFill); });
  }

  void Show() override {
    if (view_) return;
    view_ = Instantiate(LoadTemplate("ads/banner"));
    view_->SetName("AdBanner");
    KeepAcrossLoads(*view_);
    if (size_ == Size::Standard) strip().size.x = kStandardWidth;
    // MoveTo only records the place while there is no strip, so the place is applied once the
    // strip exists.
    MoveTo(place_);
  }

  void MoveTo(Place place) override {
    // Indexed by the value of BannerPlace, so the rows must follow its order. Anchor and pivot get
    // the same point: with {1, 0} the strip's own corner lies on the matching corner of its
    // parent, which keeps it inside.
    static const Vec2 kAnchors[] = {{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}};
    place_ = place;
    if (view_) strip().anchor = strip().pivot = Anchor{kAnchors[static_cast<int>(place)]};
  }

 private:
  static constexpr float kStandardWidth = 640;

  UiRect& strip() const { return *view_->GetComponentInChildren<TipDisplay>()->GetComponent<UiRect>(); }

  Size size_;
  Place place_;
  Ref<SceneObject> view_;
};

class LocalUnitAds : public UnitAdNetwork {
 public:
  void Start(Ref<Entity> owner, std::function<void()> started) override {
    Background::Later(owner, std::move(started));
  }

  // Loads 1 and 2 of a unit are filled and load 3 is not, since 3 % 3 is 0. While the supply is
  // off, the test stops before the increment and the count stands still. The supply is tested
  // again when the answer is due, as it may have been switched off in between.
  void Load(AdKind kind, const std::string& unit, const Request&, Ref<Entity> owner, Loaded done) override {
    // Only what it was asked while it had ads counts.
    const bool fills = !AdSupply::IsSwitchedOn(kFirst) || ++loads_[unit] % kLoadsPerNoFill != 0;
    Background::Later(owner, [kind, unit, done, fills] {
      const bool filled = fills && AdSupply::IsSwitchedOn(kFirst);
      filled ? done(std::make_shared<LocalAd>(kind, unit), "") : done(nullptr, kNoFill);
    });
  }

  std::unique_ptr<BannerView> CreateBanner(const std::string& /*unit*/, BannerSize size, BannerPlace place) override {
    return std::make_unique<LocalBanner>(size, place);
  }

 private:
  std::map<std::string, int> loads_;
};

class LocalLocationAds : public LocationAdNetwork, public Entity {
 public:
  void Cache(AdKind kind, const Location& location) override {
    Background::Later(this, [this, kind, location] {
      if (!AdSupply::IsSwitchedOn(kSecond)) return failed_to_cache(kind, location, kNoFillCode);
      // Caching a location twice still holds one ad, though each call reports it as cached.
      held_.insert({kind, location});
      cached(kind, location);
    });
  }

  bool IsCached(AdKind kind, const Location& location) const override {
    // Switching the supply off hides the held ads without dropping them, so they can be shown
    // again once it is back on.
    return AdSupply::IsSwitchedOn(kSecond) && held_.contains({kind, location});
  }

  void Show(AdKind kind, const Location& location) override {
    held_.erase({kind, location});
    TipCard::Open(kind, location, kSecondSponsor, [this, kind, location](bool watched) {
      // Each show ends in exactly one of dismissed or closed. A rewarded video that was left early
      // sends dismissed alone; one seen to its end sends completed and then closed.
      if (kind == AdKind::Rewarded && !watched) return dismissed(location);
      if (watched) completed(location);
      closed(kind, location);
    });
  }

 private:
  std::set<std::pair<AdKind, Location>> held_;
};

}  // namespace

void ProvideLocalAdNetworks() {
  Services& services = Services::Get();
  if (!services.unit_ads) services.unit_ads = std::make_unique<LocalUnitAds>();
  if (!services.location_ads) services.location_ads = std::make_unique<LocalLocationAds>();
}

}  // namespace voidlark
