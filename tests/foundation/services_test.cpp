#include "platform/services/services.h"

#include "foundation/services/database.h"
#include "foundation/services/review_handler.h"
#include "foundation/services/session_time_info.h"
#include "foundation/services/update_manager.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using ServicesTest = EngineTest;

TEST_F(ServicesTest, RemoteValuesAreReadyAtOnceAndOverrideTheDefaults) {
  const Value published = Value::Parse("{Player_damage_multiplier: 150, admob_mediation: true}", "settings");
  Services::Get().remote_config = std::make_unique<LocalRemoteConfig>(Reader().Read<RemoteValues>(published));
  // Read before any frame has run, and the key is not among the published values, so this has to
  // be the built-in default.
  EXPECT_EQ(Database::GetInt(Database::KeyAdvBaseReward), 1500);
  EXPECT_TRUE(Database::Initialized());
  Frames(2);
  // The setting is published as a whole percentage, so 150 is read as 1.5.
  EXPECT_FLOAT_EQ(Database::GetPercentage(Database::KeyPlayerDamageMultiplier), 1.5f);
  EXPECT_TRUE(Database::GetBool(Database::KeyAdmobMediation));
}

TEST_F(ServicesTest, DaysPlayedGrowByOneOnEachLaterDate) {
  // Three days pass between the 7th and the 10th but add only one. A repeated date and a clock set
  // back to the 8th add nothing, and the 11th counts again.
  for (const auto& [day, count] : {std::pair(7, 1), {7, 1}, {10, 2}, {8, 2}, {11, 3}}) {
    DeviceClock::Set(DateTime(2027, 3, day, 12, 0, 0, DateTime::Kind::Utc));
    SessionTimeInfo::Initialize();
    EXPECT_EQ(SessionTimeInfo::DaysPlayed(), count) << day;
  }
  // The clock is shared, so it must not stay at the last scripted date for the tests that follow.
  DeviceClock::UseMachineClock();
  const std::string log = ReadFile(DataFolder::File("analytics.log")).value();
  // Five starts leave three lines, because only those that raised the count are logged.
  EXPECT_EQ(std::ranges::count(log, '\n'), 3);
  EXPECT_THAT(log, testing::HasSubstr(R"({"Day":"3"})"));
}

TEST_F(ServicesTest, TheAnalyticsFileIsBounded) {
  const auto file = DataFolder::File("small.log");
  for (int launch = 0; launch < 20; ++launch) {
    // Reopens the same file at each launch, so the limit has to hold for what earlier launches
    // left too. The size is read while the object is still alive, which means records must reach
    // the disk without waiting for its destructor. The name sent is invalid UTF-8 and must not
    // make Send throw.
    LocalAnalytics analytics(file, 500);
    for (int i = 0; i < 3; ++i) analytics.Send("tick", {{"name", "not UTF-8: \xff"}});
    EXPECT_THAT(std::filesystem::file_size(file), testing::AllOf(testing::Gt(0u), testing::Le(500u)));
  }
}

TEST_F(ServicesTest, EachReviewPromptNeedsItsOwnAnswer) {
  ReviewHandler::CreateInstance();
  ReviewHandler::Instance->RequestInfo();
  // Information is requested only once. The first prompt comes before the answer has arrived, the
  // second uses it up, and the third has none left, so the count stops at 1.
  for (const int shown : {0, 1, 1}) {
    ReviewHandler::Instance->ShowReviewPrompt();
    Frames(2);
    EXPECT_EQ(ReviewHandler::ReviewPromptsShown(), shown);
  }
}

// Gives the scripted answer to a query and lets any installation fail. Both go through
// AnswerLater, so the caller has to cope with waiting.
struct ScriptedUpdates : UpdateService {
  explicit ScriptedUpdates(std::optional<UpdateInfo> answer) : answer(answer) {}
  Pending<std::optional<UpdateInfo>> GetUpdateInfo() override { return AnswerLater(answer); }
  Pending<InstallStatus> StartImmediateUpdate(const UpdateInfo&) override { return AnswerLater(InstallStatus::Failed); }
  std::optional<UpdateInfo> answer;
};

TEST_F(ServicesTest, TheUpdateOverlayFollowsTheStore) {
  using enum UpdateManager::UpdateState;
  const struct {
    std::optional<UpdateInfo> answer;
    UpdateManager::UpdateState state;
    std::string_view message;
  } rows[] = {{std::nullopt, UnavailableError, ""},
              {UpdateInfo{InstallStatus::Installed}, UpToDate, ""},
              {UpdateInfo{InstallStatus::Downloading}, DownloadInProgress, "WaitMessage"},
              {UpdateInfo{InstallStatus::Unknown, true}, UpdateAvailable, "UpdateMessage"}};
  for (const auto& row : rows) {
    // Replaced before the scene loads, since the overlay asks for the update state without any
    // further call from the test.
    Services::Get().update = std::make_unique<ScriptedUpdates>(row.answer);
    LoadScene("[{name: Updates, from: screens/update}]");
    Frames(2);
    EXPECT_EQ(UpdateManager::State, row.state);
    // An empty message matches neither name, so those rows require both texts to be hidden.
    for (const char* name : {"WaitMessage", "UpdateMessage"}) EXPECT_EQ(bool(Find(name)), name == row.message) << name;
  }
  // Continues from the last row, which left an update available and its service in place. The
  // state changes within the call, and the failure follows in a later frame.
  UpdateManager::StartUpdate();
  EXPECT_EQ(UpdateManager::State, InstallInProgress);
  Frames(2);
  EXPECT_EQ(UpdateManager::State, FailedError);
}

}  // namespace
}  // namespace voidlark
