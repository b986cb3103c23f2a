// What the game needs of the two advertising networks. Both answer on the main thread, in a later frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace voidlark {

enum class AdKind { Interstitial, Rewarded };

/// The first network, which loads an ad for a unit id and hands it over. Letting go of an ad or a view destroys it.
class UnitAdNetwork {
 public:
  struct Request {
    std::vector<std::string> keywords;
  };

  /// A full-screen ad, good for one showing.
  class Ad {
   public:
    virtual ~Ad() = default;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    /// Only from a rewarded ad that was watched to its end.
    Event<double> rewarded;
    Event<> closed;
    Event<const std::string&> failed_to_show;
  };

  enum class BannerSize { Standard, FullWidth };
  enum class BannerPlace { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

  class BannerView {
   public:
    virtual ~BannerView() = default;
    virtual void Load(const Request& request) = 0;
    virtual void Show() = 0;
    virtual void MoveTo(BannerPlace place) = 0;

    Event<> loaded;
    Event<const std::string&> failed;
  };

  /// Gets the ad, or none and the reason.
  using Loaded = std::function<void(std::shared_ptr<Ad>, const std::string& error)>;

  virtual ~UnitAdNetwork() = default;

  /// These two drop their answer if its owner is gone by then.
  virtual void Start(Ref<Entity> owner, std::function<void()> started) = 0;
  virtual void Load(AdKind kind, const std::string& unit, const Request& request, Ref<Entity> owner, Loaded done) = 0;

  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unit, BannerSize size, BannerPlace place) = 0;
};

/// The second network, which keeps the ads itself, at named locations, and tells every listener what becomes of them.
class LocationAdNetwork {
 public:
  using Location = std::string;
  static constexpr const char* kDefaultLocation = "Default";

  virtual ~LocationAdNetwork() = default;

  virtual void Cache(AdKind kind, const Location& location) = 0;
  virtual bool IsCached(AdKind kind, const Location& location) const = 0;
  virtual void Show(AdKind kind, const Location& location) = 0;

  Event<AdKind, const Location&> cached, closed;
  Event<AdKind, const Location&, int /*error code*/> failed_to_cache;
  /// A rewarded video was watched to its end; was left early.
  Event<const Location&> completed, dismissed;
};

}  // namespace voidlark
