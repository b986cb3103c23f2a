// The ad manager's mediation record: when it is fetched, and what a new one sets going.
#include <fmt/ranges.h>

#include "ads/ad_manager.h"
#include "ads/admob_banner.h"
#include "ads/mediators/admob_mediator.h"
#include "ads/mediators/chartboost_mediator.h"
#include "platform/net/network.h"
#include "platform/net/reachability.h"
#include "platform/net/url.h"
#include "platform/storage/prefs.h"
#include "server/records.h"

namespace voidlark {
namespace {

// Only the key's presence counts, not its value.
constexpr std::string_view kFirstInstallKey = "AdManagerFirstInstall";

// A setting that fails IsSegment leaves its place empty: version 1 with both keys rejected gives
// "/api/mediation/1//".
std::string Segment(const std::string& setting) { return IsSegment(setting) ? EscapeSegment(setting) : ""; }

// Takes the record by value, so the fields are cleared in a copy and the one in use keeps them.
std::string WithoutCredentials(wire::MediationData record) {
  record.chartboost.app_signature.clear();
  record.applovin.sdk_key.clear();
  return wire::ToJson(record);
}

/// Null unless the reply is a record. Any other body stays out of the log: an error page may quote the address.
std::shared_ptr<const wire::MediationData> ReadRecord(int code, const std::string& body) {
  const std::string received = fmt::format("Mediation info recieved: {0}", code);
  try {
    if (code == kHttpOk) {
      auto record = std::make_shared<const wire::MediationData>(wire::FromJson<wire::MediationData>(body));
      AdLog::Either(received, fmt::format("{} - {}", received, WithoutCredentials(*record)));
      return record;
    }
    AdLog::Basic("{}", received);
  } catch (const std::exception& error) {
    // The exception came before the status line was written, so it is written here.
    AdLog::Basic("{}", received);
    AdLog::Either("Could not convert mediation data!",
                  fmt::format("Could not convert mediation data! Error: {0}", error.what()));
  }
  return nullptr;
}

}  // namespace

std::string AdManager::CreateURL(std::string_view part1, std::string_view part2) {
  // Joins the parts with a single slash: "host" or "host/" with "/api" both give "host/api".
  if (part2.starts_with('/')) part2.remove_prefix(1);
  return fmt::format("{}{}{}", part1, part1.ends_with('/') ? "" : "/", part2);
}

std::span<const std::string> AdManager::ProviderOrder(AdKind kind) const {
  // The span points into the current record, so do not keep it across a refresh or
  // ClearMediationInfo. Without a record it is empty, and FirstReady finds nobody.
  if (!mediationData) return {};
  return kind == AdKind::Rewarded ? mediationData->rewarded : mediationData->interstitial;
}

bool AdManager::ShouldUpdateMediationInfo() const {
  // The 2700 seconds run from the last record taken in, since a failed fetch leaves
  // lastMediationUpdate alone. A fetch that is still waiting for a connection counts as running.
  return Network::Exists() && !mediationInfoRoutine.running() &&
         DateTime::Now() - lastMediationUpdate >= TimeSpan::FromSeconds(minUpdateInterval);
}

void AdManager::GetMediationInfo() {
  const std::string path =
      fmt::format("/api/mediation/{}/{}/{}", Segment(version), Segment(AdSettings::Current.androidKey),
                  Segment(AdSettings::Current.androidSecret));
  // Replaces the handle without stopping an earlier fetch, so callers check
  // ShouldUpdateMediationInfo first.
  mediationInfoRoutine =
      StartRoutine(GetMediationInfoRoutine(CreateURL(serverURL.empty() ? Network::ServerUrl() : serverURL, path)));
}

// Takes the address by value because the coroutine outlives the caller's temporary string.
Routine AdManager::GetMediationInfoRoutine(std::string address) {
  AdLog::Basic("Getting mediation data...");
  if (!Reachability::IsReachable()) {
    AdLog::Basic("Waiting for connection...");
    co_await Until(&Reachability::IsReachable);
    AdLog::Basic("Connection restored...");
  }
  const Pending<HttpReply> pending = Network::Send({.url = address});
  HttpReply reply;
  try {
    reply = co_await pending;
  } catch (const HttpError&) {
    // No reply counts as status 0; the next scene load or focus gain asks again.
  }
  OnMediationInfoRecieved(reply.status, reply.body);
  co_await NextFrame();
}

void AdManager::OnMediationInfoRecieved(int code, const std::string& body) {
  // A failed fetch leaves the earlier record and its mediators in use.
  if (auto record = ReadRecord(code, body)) mediationData = std::move(record);
  if (code != kHttpOk || !mediationData) return;

  AdLog::Detail("Interstitial mediation order: {}\nRewarded mediation order: {}",
                fmt::join(mediationData->interstitial, ", "), fmt::join(mediationData->rewarded, ", "));
  // The old mediators go before the new ones are made, because GetMediator returns the first with
  // a matching name. OnAdsReady waits until the new ones exist and the cool-down is set.
  DropMediators();
  Log::Info("Mediation App Version: {}", mediationData->app_version);
  CreateMediators();
  StartCoolDown();
  lastMediationUpdate = DateTime::Now();
  OnAdsReady();
  // Loops over a copy, so a banner that registers or unregisters meanwhile does not invalidate the
  // iteration.
  for (const Ref<AdmobBanner>& banner : std::vector(banners)) {
    if (banner) banner->Initialize(mediationData->admob.smart_banner);
  }
}

void AdManager::CreateMediators() {
  const auto add = [this](std::unique_ptr<Mediator> mediator) {
    const auto listed = [&](AdKind kind) { return std::ranges::count(ProviderOrder(kind), mediator->Provider()) > 0; };
    const PerAdKind<bool> serves{listed(AdKind::Interstitial), listed(AdKind::Rewarded)};
    // A network on neither of the record's lists is destroyed here without being initialized.
    if (!serves.interstitial && !serves.rewarded) return;
    // The mediator is not in the list yet, so OnAdLoaded ignores an ad reported from inside
    // Initialize.
    mediator->Initialize(serves);
    mediators.push_back(std::move(mediator));
  };
  const wire::MediationData::Admob& units = mediationData->admob;
  add(std::make_unique<AdmobMediator>(admob, units.interstitial_ad_unit_id, units.rewarded_video_ad_unit_id));
  add(std::make_unique<ChartboostMediator>(chartboost));
}

void AdManager::DropMediators() {
  for (std::unique_ptr<Mediator>& mediator : mediators) {
    // Destroying the mediator whose ad is up would lose its close and reward. If that ad belongs
    // to one already outgoing, nothing here matches and outgoing keeps it.
    if (mediator.get() == onScreen.get()) outgoing = std::move(mediator);
  }
  mediators.clear();
  // The new mediators must report their own loaded ads before FirstReady picks them.
  ready = {};
}

void AdManager::StartCoolDown() {
  // With the default settings an installation's first record starts 300 seconds and each later one
  // 180, whatever was left: a refresh with 20 seconds to go puts it back to 180. With both
  // overrides off, the database's value applies.
  if (overrideInstallInterstitialTime && !Prefs::HasKey(kFirstInstallKey)) {
    interstitialTimeLeft = installInterstitialOverrideTime;
  } else if (overrideFirstInterstitialTime) {
    interstitialTimeLeft = firstInterstitialOverrideTime;
  } else {
    ResetInterstitialTime();
  }
  Prefs::SetInt(kFirstInstallKey, 1);
}

void AdManager::ClearMediationInfo() {
  // Stopped first, so that a reply still on its way cannot bring a record back.
  mediationInfoRoutine.Stop();
  mediationData.reset();
  DropMediators();
}

}  // namespace voidlark
