#pragma once

#include <map>

#include "ads/mediators/mediator.h"

namespace voidlark {

struct AdmobData;

/// The first network's mediator. It holds one ad for each unit id; only the default units count as ready.
class AdmobMediator : public Mediator {
 public:
  AdmobMediator(const AdmobData& data, const std::string& interstitialID, const std::string& rewardedID);

  /// What every ad and banner of this network is asked for with.
  static UnitAdNetwork::Request NewRequest() { return {{"game"}}; }

  std::string_view Provider() const override { return kAdmob; }
  void Initialize(PerAdKind<bool> serves) override;
  bool CanShow(AdKind kind, const std::string& id) const override;
  void Show(AdKind kind, const std::string& id) override;

 private:
  using Ad = std::shared_ptr<UnitAdNetwork::Ad>;

  void Request(AdKind kind, const std::string& id) override;
  void OnLoaded(AdKind kind, const std::string& id, const Ad& ad);

  std::string appID;
  PerAdKind<std::map<std::string, Ad>> ads_;
};

}  // namespace voidlark
