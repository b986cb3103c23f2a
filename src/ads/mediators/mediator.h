#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/routine.h"
#include "platform/services/ad_networks.h"

namespace voidlark {

/// The providers' names in the mediation record.
inline constexpr std::string_view kAdmob = "admob", kChartboost = "chartboost";

template <class T>
struct PerAdKind {
  T interstitial{}, rewarded{};

  T& operator[](AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
  const T& operator[](AdKind kind) const { return kind == AdKind::Rewarded ? rewarded : interstitial; }
};

inline std::string_view AdKindWord(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

/// Stands between the ad manager and one network: keeps each of its units loaded, and reports what becomes of them.
/// The network's callbacks end with it.
class Mediator : public Entity {
 public:
  /// What the network loads an ad for: unit ids, or locations.
  struct Units {
    std::string standard;
    std::vector<std::string> extras;
  };

  virtual std::string_view Provider() const = 0;
  /// Starts the network and loads the kinds that it is to serve.
  virtual void Initialize(PerAdKind<bool> serves) = 0;
  virtual bool CanShow(AdKind kind, const std::string& unit) const = 0;
  /// Does nothing unless it `CanShow`.
  virtual void Show(AdKind kind, const std::string& unit) = 0;

  const Units& units(AdKind kind) const { return units_[kind]; }
  bool IsDefaultAd(AdKind kind, const std::string& unit) const { return unit == units_[kind].standard; }

 protected:
  /// `name` is the network's in the log.
  Mediator(std::string_view name, PerAdKind<Units> units) : name_(name), units_(std::move(units)) {}

  virtual void Request(AdKind kind, const std::string& unit) = 0;
  /// The default unit and then the extra ones, of each kind that it serves.
  void RequestAll(PerAdKind<bool> serves);
  /// Loads a unit whose ad is used up, unless this mediator has been replaced meanwhile.
  void RequestAgain(AdKind kind, const std::string& unit);
  /// The same after `AdManager::retryInterval`.
  void Retry(AdKind kind, const std::string& unit);

  void AdReady(AdKind kind);
  void BeforeAdOpened();
  void AfterAdClosed(bool isRewarded);
  void RewardEarned(int amount);

 private:
  static Routine RetryRoutine(Ref<Mediator> mediator, AdKind kind, std::string unit);

  std::string_view name_;
  PerAdKind<Units> units_;
  PerAdKind<bool> serves_;
};

}  // namespace voidlark
