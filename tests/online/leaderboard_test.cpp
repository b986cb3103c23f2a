/*
 * Drives the leaderboard window by clicks and drags against a scripted server that makes up each
 * page from the ranks in the URL. The window asks for further pages as it is scrolled, and the
 * tests compare the rows in sight, the rows that exist and the requests sent. Each user id equals
 * the rank, which lets a row be recognised without a list of pilots.
 */
#include "online/leaderboards/leaderboard_gui.h"
#include "online/leaderboards/leaderboard_record.h"
#include "online/leaderboards/leaderboard_utils.h"
#include "platform/input/input.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "support/online_test.h"

namespace voidlark {
namespace {

/// The board "stars" has 1,000 pilots, with the player at 500; any other has two.
HttpReply ServeBoard(const HttpRequest& request) {
  char board[16];
  int from = 0, to = 0;
  // The width of 15 leaves room for the terminator in the buffer of 16. Any other path yields
  // fewer than three values and gets a 404.
  if (std::sscanf(request.url.c_str(), "/leaderboards/%15[a-z]/1/%d/%d", board, &from, &to) != 3) return {404, "{}"};
  const bool stars = std::string_view(board) == "stars";
  wire::GetLeaderboardResponse page{.position = stars ? 500 : 0, .total = stars ? 1000 : 2};
  for (int rank = from; rank <= std::min(to, page.total); ++rank) {
    // The fraction tells rounding from cutting off: on "stars" rank 500 has 500.75 and shows
    // "500", on "pvp" rank 1 has 999.75 and shows "1000". The markup in the name must appear as
    // plain text.
    page.leaderboard.push_back({std::to_string(rank), "<b>Pilot</b>", 1000.75f - static_cast<float>(rank), rank});
  }
  return {200, wire::ToJson(page)};
}

class LeaderboardTest : public OnlineTest {
 protected:
  void SetUp() override {
    ConnectToScript(ServeBoard);
    // The scripted server knows no login, so the session is filled in by hand. The id makes the
    // row of rank 500 the player's own.
    api().Token = "token";
    api().User.emplace().id = "500";
    CreateService("online/leaderboard");
  }

  static LeaderboardGUI& window() { return *LeaderboardGUI::Instance; }

  static void Open(std::string_view tab) {
    // Inactive buttons are included, so a tab can be opened while the window is still hidden.
    for (const auto& button : window().object().GetComponentsInChildren<LeaderboardButton>(Include::Inactive)) {
      if (button->info.id == tab) button->OnClick();
    }
  }

  /// The rows whose middle is within the view, from the top.
  static std::vector<Ref<LeaderboardRecord>> RowsInSight() {
    const SceneObject& view = window().scrollField->object();
    auto rows = view.GetComponentsInChildren<LeaderboardRecord>();
    std::erase_if(
        rows, [&](auto row) { return !Bounds(CanvasPose(view), BoxOf(view)).Contains(CanvasPosition(row->object())); });
    return rows;
  }

  void Drag(float from_y, float to_y) {
    Input::PressPointer({360, from_y});
    for (int step = 1; step <= 10; ++step) {
      Frames(1);
      // Rows are noted in every step, before the next movement, so a rank that only passes through
      // is recorded too.
      for (const auto& row : RowsInSight()) seen.insert(row->Data->position);
      Input::MovePointer({360, Lerp(from_y, to_y, static_cast<float>(step) / 10)});
    }
    Frames(20);
    EXPECT_THAT(TakeRequests(), testing::IsEmpty()) << "while the finger is down";
    Input::ReleasePointer({360, to_y});
    Frames(20);
    TakeRequests();
  }

  /// The ranks that drags have brought into sight.
  std::set<int> seen;
};

TEST_F(LeaderboardTest, AThousandRowsPageByDraggingWithoutSkippingOne) {
  Open("stars");
  Play(0.5f);
  // The requests of the opening are dropped, or the first drag would take them for its own.
  TakeRequests();
  const Ref<LeaderboardRecord> middle = RowsInSight().at(RowsInSight().size() / 2);
  EXPECT_TRUE(middle->IsPlayer());
  EXPECT_EQ(middle->scoreText->text, "500");
  EXPECT_FALSE(middle->nameText->rich);

  const auto drag_until_seen = [&](int rank, float from_y, float to_y) {
    for (int drag = 0; drag < 400 && !seen.contains(rank); ++drag) Drag(from_y, to_y);
  };
  drag_until_seen(1000, 1000, 600);
  // The way down only serves to reach the end; all 1,000 ranks must be seen on the way back up.
  seen.clear();
  drag_until_seen(1, 500, 900);
  EXPECT_EQ(seen.size(), 1000u);
  // However far the list was scrolled, it holds 30 rows and not a thousand.
  EXPECT_EQ(window().scrollField->content->object().child_count(), 30);
}

TEST_F(LeaderboardTest, ALateReplyForAnEarlierOrClosedBoardIsDropped) {
  // The number of frames moves the second click to different moments of the first board's request.
  for (int frames = 0; frames < 5; ++frames) {
    Open("stars");
    Frames(frames);
    Open("pvp");
    Play(0.5f);
    ASSERT_EQ(RowsInSight().size(), 2u) << frames;
    EXPECT_EQ(RowsInSight()[0]->scoreText->text, "1000");

    Open("stars");
    Frames(frames);
    window().Close();
    Play(0.2f);
    EXPECT_EQ(window().scrollField->content->object().child_count(), 0);
  }
}

TEST(LeaderboardUtilsTest, TheTieBreakNeverAddsAStar) {
  EXPECT_EQ(LeaderboardUtils::WithTieBreak(57, 0.25f), 57.25f);
  // Near 400 a float has steps of about 0.00003, so 400.99999 would round to 401. A negative
  // fraction would cost a star, and a whole one would add one.
  for (const float fraction : {-1e-4f, 0.99999f, 1.f})
    EXPECT_EQ(std::floor(LeaderboardUtils::WithTieBreak(400, fraction)), 400);
}

}  // namespace
}  // namespace voidlark
