#pragma once

#include <memory>

#include "platform/core/singleton.h"
#include "platform/services/ad_networks.h"
#include "platform/services/analytics_service.h"
#include "platform/services/app_store.h"
#include "platform/services/remote_config.h"
#include "platform/services/store.h"
#include "platform/storage/data_folder.h"

namespace voidlark {

/// What stands in for the outside world. Each begins as its local implementation, which a port or a test may replace.
class Services : public Singleton<Services> {
 public:
  std::unique_ptr<AnalyticsService> analytics = std::make_unique<LocalAnalytics>(DataFolder::File("analytics.log"));
  std::unique_ptr<RemoteConfig> remote_config = std::make_unique<LocalRemoteConfig>();
  std::unique_ptr<ReviewService> review = std::make_unique<LocalReviewService>();
  std::unique_ptr<StoreService> store = std::make_unique<LocalStore>();
  std::unique_ptr<UpdateService> update = std::make_unique<LocalUpdateService>();
  /// The local ad networks draw with the game's content, so the game provides them.
  std::unique_ptr<UnitAdNetwork> unit_ads;
  std::unique_ptr<LocationAdNetwork> location_ads;
};

}  // namespace voidlark
