#pragma once

#include "ads/mediators/mediator.h"

namespace voidlark {

struct ChartboostData;

/// The second network's mediator. The network keeps the ads; one cached at any location counts as ready.
class ChartboostMediator : public Mediator {
 public:
  explicit ChartboostMediator(const ChartboostData& data);

  std::string_view Provider() const override { return kChartboost; }
  void Initialize(PerAdKind<bool> serves) override;
  bool CanShow(AdKind kind, const std::string& location) const override;
  void Show(AdKind kind, const std::string& location) override;

 private:
  void Request(AdKind kind, const std::string& location) override;
  void OnLoaded(AdKind kind, const std::string& location);
  void OnFailed(AdKind kind, const std::string& location, int error);
  void OnRewardEarned(const std::string& location);
  void OnClosed(AdKind kind, const std::string& location);
  void OnDismissRewardedVideo(const std::string& location) { OnClosed(AdKind::Rewarded, location); }

  int reward_;
  /// The network tells every listener, so a new mediator also hears the end of an ad that its predecessor opened.
  bool has_shown_ = false;
};

}  // namespace voidlark
