#pragma once

#include <string>
#include <vector>

#include "platform/content/type.h"

namespace voidlark {

/// The `ads` section of settings.yaml: who this game is to the mediation server. Never log these.
struct AdSettings {
  static void Describe(Type<AdSettings>& type) {
    type.Field("androidKey", &AdSettings::androidKey);
    type.Field("androidSecret", &AdSettings::androidSecret);
  }

  /// What the game was started with.
  static AdSettings Current;

  std::string androidKey, androidSecret;
};
inline AdSettings AdSettings::Current;

/// The first network's authored units; its default ones come with the mediation record.
struct AdmobData {
  static void Describe(Type<AdmobData>& type) {
    type.Field("appID", &AdmobData::appID);
    type.Field("extraInterstitialIDs", &AdmobData::extraInterstitialIDs);
    type.Field("extraRewardedIDs", &AdmobData::extraRewardedIDs);
  }

  /// The network stays off without one.
  std::string appID;
  std::vector<std::string> extraInterstitialIDs, extraRewardedIDs;
};

/// The second network's authored locations, besides its default one.
struct ChartboostData {
  static void Describe(Type<ChartboostData>& type) {
    type.Field("reward", &ChartboostData::reward);
    type.Field("extraInterstitialLocations", &ChartboostData::extraInterstitialLocations);
    type.Field("extraRewardedLocations", &ChartboostData::extraRewardedLocations);
  }

  /// The amount reported for each of its videos.
  int reward = 1500;
  std::vector<std::string> extraInterstitialLocations, extraRewardedLocations;
};

}  // namespace voidlark
