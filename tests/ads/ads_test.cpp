/*
 * Plays the ads end to end against scripted services. A test sets the reply that the server gives,
 * launches a manager that reads its record from it, passes time or focus, and then reads the
 * result off the ad card on screen, the reward callbacks, the log or the stored values. Clock,
 * supply, reachability and ad settings are global, so the fixture puts them back after each test.
 */
#include "ads/ad_manager.h"
#include "ads/ad_manager_utilities.h"
#include "ads/ad_reward_controller.h"
#include "ads/admob_banner.h"
#include "ads/data_manager.h"
#include "ads/local/tip_card.h"
#include "foundation/balances.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/net/reachability.h"
#include "platform/services/ad_supply.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Ads = AdManagerUtilities;

constexpr const char* kAdmobFirst = R"(["admob", "chartboost"])";
constexpr const char* kChartboostFirst = R"(["chartboost", "admob"])";

// The order goes in twice, for interstitials and for videos, and is pasted raw, so it must be
// valid JSON itself. Doubled braces are literal ones to fmt.
HttpReply Record(std::string_view order) {
  return {200, fmt::format(R"({{"admob": {{"interstitial_ad_unit_id": "break", "rewarded_video_ad_unit_id": "video",
      "smart_banner": "strip"}}, "interstitial_timer": 5, "interstitial": {0}, "rewarded": {0}}})",
                           order)};
}

class AdsTest : public OnlineTest {
 protected:
  void SetUp() override {
    DeviceClock::Set(DateTime::UtcNow());
    // The handler reads the member at each request, so a test changes the server's answer by
    // assigning reply.
    ConnectToScript([this](const HttpRequest&) { return reply; });
    LoadScene("[{name: Asker, AdRewardController: {}}, {name: Other, AdRewardController: {}}]");
  }
  ~AdsTest() override {
    AdSupply::Switch(true);
    Reachability::Switch(true);
    AdSettings::Current = {};
    DeviceClock::UseMachineClock();
  }

  /// Starts a new manager, as a launch does.
  void Launch(HttpReply answer = Record(kAdmobFirst)) {
    // The old manager has to be gone before the service is created, or two would be alive at once.
    if (AdManager::Instance) DestroyImmediate(ads().object());
    reply = std::move(answer);
    CreateService("ads/manager");
    Frames(5);
  }
  void Refocus() {
    Input::SetFocus(false);
    Frames(1);
    Input::SetFocus(true);
    Frames(5);
  }
  void RefreshRecord() {
    // Forty-five minutes is the age at which a record is fetched again; the regained focus makes
    // the manager look.
    DeviceClock::Advance(TimeSpan::FromSeconds(45 * 60));
    Refocus();
  }
  void PassCoolDown() { engine.Frame(ads().InterstitialTimeLeft() + 0.01f); }

  static AdManager& ads() { return *AdManager::Instance; }
  static std::string UnitOnScreen() { return Find("AdCard") ? The<TipCard>("AdCard")->unit() : ""; }
  void CloseAd() {
    The<TipCard>("AdCard")->Close();
    Frames(3);
  }
  static bool TimeRuns() { return Time::delta() > 0; }

  HttpReply reply;
};

// Each row launches anew. In the third, videos pass over the first name and come from the next; in
// the fourth, a capital letter is enough for the name to match nothing; an empty order shows
// nothing either, though the ads count as ready.
TEST_F(AdsTest, TheRecordsOrderChoosesTheUnit) {
  const struct {
    const char *order, *video, *interstitial;
  } cases[] = {
      {kAdmobFirst, "voidlark/rewarded-a", "break"},
      {kChartboostFirst, "VideoA", "BreakA"},
      {R"(["vungle", "chartboost"])", "VideoA", "Default"},
      {R"(["Admob"])", "", ""},
      {"[]", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    Launch(Record(c.order));
    EXPECT_TRUE(AdManager::AdsReady());
    EXPECT_EQ(Ads::CanShowRewardedCustomOrder(), *c.video != 0);
    Ads::ShowRewardedCustomOrder();
    EXPECT_EQ(UnitOnScreen(), c.video);
    if (*c.video) CloseAd();
    // The launch, or the video just shown, has left a cool-down running that would hide the
    // interstitial.
    PassCoolDown();
    Ads::ShowInterstitialCustomOrder();
    EXPECT_EQ(UnitOnScreen(), c.interstitial);
    if (*c.interstitial) CloseAd();
  }
}

// Uses the units up one at a time: each show is followed by a failed reload, so the next pass must
// fall to the next unit. The limit of 10 ends the loop if a unit never runs dry.
TEST_F(AdsTest, VideosFallBackThroughTheExtraUnitsToTheDefaultsAndReloadAfterTwentySeconds) {
  Launch();
  std::vector<std::string> shown;
  while (Ads::CanShowRewardedCustomOrder() && shown.size() < 10) {
    Ads::ShowRewardedCustomOrder();
    shown.push_back(UnitOnScreen());
    AdSupply::Switch(false);  // So the unit's next load fails.
    CloseAd();
    AdSupply::Switch(true);
  }
  EXPECT_THAT(shown, ElementsAre("voidlark/rewarded-a", "voidlark/rewarded-b", "voidlark/rewarded-c", "VideoA",
                                 "VideoB", "video", "Default"));
  // Scale 0 shows that the retry runs on real time. After 19.5 seconds nothing is back; a second
  // later, past twenty, the units are.
  Time::SetScale(0);
  Play(19.5f);
  EXPECT_FALSE(Ads::CanShowRewardedCustomOrder());
  Play(1);
  EXPECT_TRUE(ads().CanShowExtra(kAdmob, AdKind::Rewarded, 0));
  EXPECT_TRUE(ads().CanShowExtra(kChartboost, AdKind::Rewarded, 1));
  EXPECT_FALSE(ads().CanShowExtra(kChartboost, AdKind::Rewarded, 2));
  EXPECT_FALSE(ads().CanShowExtra(kAdmob, AdKind::Rewarded, -1));
}

// A unit loads at launch and again after each closing. Its third load finds nothing, so it shows
// twice: three units make six videos, and the last two of the eight come from the second network.
TEST_F(AdsTest, TheFirstNetworkHasNothingForEveryThirdLoadOfAUnitSoTheNextUnitAndThenTheSecondNetworkShow) {
  Launch();
  std::vector<std::string> shown;
  for (int i = 0; i < 8; ++i) {
    Ads::ShowRewardedCustomOrder();
    shown.push_back(UnitOnScreen());
    CloseAd();
  }
  EXPECT_THAT(shown,
              ElementsAre("voidlark/rewarded-a", "voidlark/rewarded-a", "voidlark/rewarded-b", "voidlark/rewarded-b",
                          "voidlark/rewarded-c", "voidlark/rewarded-c", "VideoA", "VideoA"));
}

TEST_F(AdsTest, InterstitialsWaitForTheirCoolDown) {
  Launch();
  EXPECT_NEAR(ads().InterstitialTimeLeft(), 300, 0.2f);
  // 299 seconds of the 300 are not enough; one more is.
  engine.Frame(299);
  EXPECT_FALSE(Ads::CanShowInterstitialCustomOrder());
  EXPECT_FALSE(ads().CanShowExtraAdmobInterstitial(0));
  engine.Frame(1);
  EXPECT_TRUE(ads().CanShowExtraAdmobInterstitial(0));
  Ads::ShowInterstitialCustomOrder();
  // Fifty seconds pass behind the open ad, and none of them comes off the 120.
  engine.Frame(50);
  EXPECT_EQ(ads().InterstitialTimeLeft(), 120) << "the remote value, held during the ad";
  CloseAd();

  Launch();
  EXPECT_NEAR(ads().InterstitialTimeLeft(), 180, 0.2f);
  Ads::ShowRewardedCustomOrder();
  EXPECT_EQ(ads().InterstitialTimeLeft(), 120);
  CloseAd();

  // The wait is over first, so only the purchase can explain the refusal. A stored 0 is enough to
  // stop interstitials, and videos stay.
  PassCoolDown();
  Prefs::SetInt(AdManager::kPurchaseKey, 0);
  EXPECT_FALSE(Ads::CanShowInterstitialCustomOrder());
  EXPECT_TRUE(Ads::CanShowRewardedCustomOrder());
}

TEST_F(AdsTest, TheRecordIsFetchedOnceConnectedAndAgainAfterFortyFiveMinutes) {
  AdSettings::Current = {"key", "se/cret"};
  Reachability::Switch(false);
  Launch();
  EXPECT_FALSE(AdManager::AdsReady());
  Reachability::Switch(true);
  Frames(5);
  // One matcher allows exactly one request. The prefix stops before the slash in the second
  // setting, so the check holds however that slash is written.
  EXPECT_THAT(TakeRequests(), ElementsAre(testing::StartsWith("GET /api/mediation/1/key/se")));

  // At 44 minutes neither focus nor a new scene asks again. One more minute makes 45, and the
  // changed order then proves that the new record is in use.
  DeviceClock::Advance(TimeSpan::FromSeconds(44 * 60));
  Refocus();
  LoadScene("[]", "Early");
  EXPECT_THAT(TakeRequests(), IsEmpty());
  reply = Record(kChartboostFirst);
  DeviceClock::Advance(TimeSpan::FromSeconds(60));
  LoadScene("[]", "Due");
  Frames(5);
  Ads::ShowRewardedCustomOrder();
  EXPECT_EQ(UnitOnScreen(), "VideoA");
}

// The four answers bring credentials back in different ways: an error body, a bare string, a field
// of the wrong type, and network settings. The values to keep out share one word, so a single
// search covers them.
TEST_F(AdsTest, NoCredentialReachesEvenTheDetailedLog) {
  AdSettings::Current = {"hidden-key", "hidden-secret"};
  const std::string address = "/api/mediation/1/hidden-key/hidden-secret";
  Log::SetEnabled(true);
  testing::internal::CaptureStderr();
  Launch();
  ads().logging = LoggingMode::Detailed;
  for (const HttpReply& answer : {HttpReply{404, "Cannot GET " + address}, HttpReply{200, "\"" + address},
                                  HttpReply{200, R"({"rewarded": ")" + address + "\"}"},
                                  HttpReply{200, R"({"chartboost": {"app_id": "open-id", "app_signature": "hidden"},
                                                     "applovin": {"sdk_key": "hidden"}})"}}) {
    reply = answer;
    RefreshRecord();
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(TakeRequests(), testing::Each("GET " + address));
  // These have to be there, or an empty log would pass the check below.
  for (const char* line : {"recieved: 404", "Could not convert mediation data! Error: ", "open-id"}) {
    EXPECT_THAT(log, HasSubstr(line));
  }
  EXPECT_THAT(log, Not(HasSubstr("hidden")));
}

// Broken here means a good body under status 500, no JSON at all, or a field of the wrong type.
// The clock is not advanced before the first refocus, so a failed fetch is retried without waiting
// out the 45 minutes.
TEST_F(AdsTest, ABrokenReplyOffersTheDiamondIsAskedAgainAndNeverReplacesAGoodRecord) {
  Balances::Set(keys::kDiamonds, 1);
  for (const HttpReply& broken :
       {HttpReply{500, Record(kAdmobFirst).body}, HttpReply{200, "<html>"}, HttpReply{200, R"({"rewarded": 7})"}}) {
    SCOPED_TRACE(broken.body);
    Launch(broken);
    LoadScene(
        "[{name: DropInventory, InGameUiInventory: {}}, {include: results/screens, override: {Results/ContinueOffer: "
        "{active: true}}}]");
    Frames(5);
    EXPECT_TRUE(Find("ContinueOffer/DiamondButton"));
    EXPECT_FALSE(Find("ContinueOffer/VideoButton"));

    reply = Record(kAdmobFirst);
    Refocus();
    EXPECT_TRUE(Ads::CanShowRewardedCustomOrder());
    reply = broken;
    RefreshRecord();
    EXPECT_TRUE(Ads::CanShowRewardedCustomOrder());
  }
}

// Closing at 2.8 seconds is a skip, while 3.2 is enough to finish, and a finished video closes by
// itself. A second button that asks while the first one's video is up earns nothing, nor does a
// later video that no button asked for.
TEST_F(AdsTest, OneFinishedVideoPaysOnceToWhoeverAsked) {
  const auto asker = The<AdRewardController>("Asker"), other = The<AdRewardController>("Other");
  std::vector<std::string> paid;
  asker->videoEvent.Subscribe(asker, [&] { paid.push_back("asker"); });
  other->videoEvent.Subscribe(other, [&] { paid.push_back("other"); });
  for (const char* order : {kAdmobFirst, kChartboostFirst}) {
    SCOPED_TRACE(order);
    Launch(Record(order));
    for (const auto& skipper : {asker, other}) {
      skipper->WatchVideo();
      Play(2.8f);
      CloseAd();
    }
    EXPECT_THAT(paid, IsEmpty());
    asker->WatchVideo();
    other->WatchVideo();
    Play(3.2f);
    Ads::ShowRewardedCustomOrder();
    Play(3.2f);
    EXPECT_THAT(std::exchange(paid, {}), ElementsAre("asker"));
  }
}

TEST_F(AdsTest, AVideoThatPaysBeforeItClosesIsNotTakenOverByAnotherButton) {
  const auto asker = The<AdRewardController>("Asker");
  int paid = 0;
  asker->videoEvent.Subscribe(asker, [&] { ++paid; });
  Launch(Record(kChartboostFirst));
  asker->WatchVideo();
  // Reports completion by hand while the card is still open, which leaves a gap for the other
  // button to ask in.
  Services::Get().location_ads->completed(UnitOnScreen());
  Frames(3);
  The<AdRewardController>("Other")->WatchVideo();
  CloseAd();
  EXPECT_EQ(paid, 1);
}

// The fake network loads at once and shows nothing, so the test itself decides when a show fails.
// With one network in the order, no other can step in.
TEST_F(AdsTest, AVideoThatFailsToShowReleasesTheGameReportsNothingAndIsLoadedAgain) {
  struct BrokenAd : UnitAdNetwork::Ad {
    bool CanShow() const override { return true; }
    void Show() override {}
  };
  struct BrokenAds : UnitAdNetwork {
    void Start(Ref<Entity>, std::function<void()> started) override { started(); }
    void Load(AdKind, const std::string& unit, const Request&, Ref<Entity>, Loaded done) override {
      done(loaded[unit] = std::make_shared<BrokenAd>(), "");
    }
    std::unique_ptr<BannerView> CreateBanner(const std::string&, BannerSize, BannerPlace) override { return {}; }
    std::map<std::string, std::shared_ptr<Ad>> loaded;
  };
  Services::Get().unit_ads = std::make_unique<BrokenAds>();
  auto& loaded = static_cast<BrokenAds&>(*Services::Get().unit_ads).loaded;
  Launch(Record(R"(["admob"])"));
  EXPECT_FALSE(ads().CanShowRewarded()) << "a load reported during Initialize is ignored";

  int reports = 0;
  Ads::ShowRewardedFor(
      Find("Asker"), [&](int) { ++reports; }, [&] { ++reports; });
  Frames(2);
  EXPECT_FALSE(TimeRuns());
  const auto shown = loaded.at("voidlark/rewarded-a");
  shown->failed_to_show("Broken");
  Frames(2);
  EXPECT_TRUE(TimeRuns());
  EXPECT_EQ(reports, 0);
  // The local pointer still owns the failed ad, so its address cannot be reused and a different
  // one means a new load.
  EXPECT_NE(loaded.at("voidlark/rewarded-a"), shown);
}

TEST_F(AdsTest, AVideoThatOutlastsItsMediatorStillPaysOnce) {
  for (const char* order : {kAdmobFirst, kChartboostFirst}) {
    Launch(Record(order));
    std::vector<int> amounts;
    int closings = 0;
    Ads::ShowRewardedFor(
        Find("Asker"), [&](int amount) { amounts.push_back(amount); }, [&] { ++closings; });
    // Clears the launch's request, so the count below is the refresh's alone.
    TakeRequests();
    RefreshRecord();
    EXPECT_EQ(TakeRequests().size(), 1u);
    Play(3.2f);
    EXPECT_THAT(amounts, ElementsAre(1500)) << order;
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(TimeRuns());
  }
}

TEST_F(AdsTest, AnAdHoldsTheGameThroughAnythingAndUndoesOnlyItsOwnPause) {
  Launch();
  PassCoolDown();
  Ads::ShowInterstitialCustomOrder();
  AdSupply::Switch(false);
  RefreshRecord();  // A focus gain, and a failed load for every unit.
  LoadScene("[{name: Asker}]", "Behind");
  // The game tries to run on behind the ad; time must stay held all the same.
  Time::SetScale(1);
  Input::PressPointer({-10, -10});
  Frames(1);
  EXPECT_FALSE(Input::touching());
  EXPECT_TRUE(Find("AdShroud"));
  Play(10);
  EXPECT_FALSE(Find("AdShroud"));
  EXPECT_TRUE(AdManager::IsShowingAd() && Audio::paused() && !TimeRuns());
  AdSupply::Switch(true);
  // With the 10 seconds before it this makes 21, past the twenty-second retry, so that there are
  // videos for the second half.
  Play(11);
  CloseAd();
  EXPECT_TRUE(TimeRuns() && !Audio::paused());

  Ads::ShowRewardedFor(Find("Asker"), {}, Ads::ShowRewardedCustomOrder);
  CloseAd();
  EXPECT_TRUE(Audio::paused() && !TimeRuns()) << "a second video followed at once";
  // The game pauses itself while the ad is up, and closing the ad must not undo that.
  Time::SetScale(0);
  CloseAd();
  Refocus();
  EXPECT_FALSE(TimeRuns()) << "the game's own pause";
}

TEST_F(AdsTest, TheDefeatGiftIsGrantedForAWatchedVideoOnly) {
  // The gift may be any of four items, so their sum is counted.
  const auto stock = [] {
    return Prefs::GetInt(keys::kExtraLifeStock) + Prefs::GetInt(keys::kBombStock) + Prefs::GetInt(keys::kShieldStock) +
           Prefs::GetInt(keys::kBulletStock);
  };
  Launch();
  Prefs::SetInt(keys::kGiftActive, 1);
  LoadScene("[{from: results/giftWin, giftControl: {probability: 100}}]");
  The<Button>("VideoButton")->Click();
  CloseAd();
  EXPECT_EQ(stock(), 0);
  The<Button>("VideoButton")->Click();
  Play(3.2f);
  EXPECT_EQ(stock(), 1);
}

// The first load fails with the supply off and the retry comes after twenty seconds: no banner at
// 19, one at 21. Only Slot can appear, as Doomed is destroyed before the retry and Off is switched
// off for android.
TEST_F(AdsTest, ABannerWaitsForTheRecordRetriesAndObeysEachSwitch) {
  AdSupply::Switch(false);
  reply = Record(kAdmobFirst);
  CreateService("ads/manager");
  LoadScene(
      "[{name: Slot, AdmobBanner: {}}, {name: Doomed, AdmobBanner: {}}, {name: Off, AdmobBanner: {android: false}}]");
  Frames(5);
  AdSupply::Switch(true);
  Destroy(Find("Doomed"));
  const auto shown_after = [&](float seconds) { return Play(seconds), FindAllOfType<TipDisplay>().size(); };
  EXPECT_EQ(shown_after(19), 0u);
  EXPECT_EQ(shown_after(2), 1u);

  AdmobBanner::SetBannersEnabled(false);
  EXPECT_EQ(shown_after(0.1f), 0u);
  AdmobBanner::SetBannersEnabled(true);
  EXPECT_EQ(shown_after(0.1f), 1u);
  AdManager::SetAdsEnabled(false);
  EXPECT_EQ(shown_after(0.1f), 0u);
  AdManager::SetAdsEnabled(true);
  RefreshRecord();
  EXPECT_EQ(shown_after(0.1f), 1u);
  Prefs::SetInt(AdManager::kPurchaseKey, 1);
  Refocus();
  EXPECT_EQ(shown_after(0.1f), 0u);
}

// Both scenes hold the same banner, so on the second load the lasting one meets a newcomer; one
// banner and one strip must remain.
TEST_F(AdsTest, APersistentBannerOutlastsItsSceneAndAdmitsNoTwin) {
  Launch();
  for (const char* scene : {"First", "Second"}) {
    LoadScene("[{name: Lasting, AdmobBanner: {dontDestroyOnLoad: true}}]", scene);
    Frames(3);
    EXPECT_EQ(FindAllOfType<AdmobBanner>().size(), 1u);
    EXPECT_EQ(FindAllOfType<TipDisplay>().size(), 1u);
  }
}

TEST_F(AdsTest, CountersStoreAndAnnounceTheirChanges) {
  Prefs::SetInt("IntAds", 4);
  LoadScene("[{name: Counters, DataManager: {}}]");
  int announced = 0;
  DataManager::FreeAdNumberUpdated.Subscribe(DataManager::Instance, [&](int value) { announced = value; });
  // An unset counter starts at 10, so taking 15 gives -5: nothing stops it at zero. AddIntAds then
  // leaves the announced value alone.
  DataManager::Instance->RemoveFreeAdNumber(15);
  DataManager::Instance->AddIntAds(1);
  EXPECT_EQ(announced, -5);
  EXPECT_EQ(Prefs::GetInt("FreeAdsNumber"), -5);
  EXPECT_EQ(Prefs::GetInt("IntAds"), 5);
}

}  // namespace
}  // namespace voidlark
