/*
 * Shows a board of any length through a fixed set of row objects, refilled with one block of ranks
 * at a time. Open starts FirstLoad, which builds the rows, asks for the player's standing and goes
 * on into LoadBlock; the page turns run LoadBlock alone. They share loading_: no page turns while
 * it runs, and DestroyRows stops it before the rows go.
 */
#include "online/leaderboards/leaderboard_gui.h"

#include "online/client/api.h"
#include "online/leaderboards/leaderboard_record.h"
#include "platform/animation/animator.h"
#include "platform/animation/triggers.h"
#include "platform/input/input.h"
#include "platform/net/reachability.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace voidlark {
namespace {

constexpr int LoadPageCount = 3;
/// How far past an end the list must be pulled, as a share of its travel.
constexpr float ScrollPageThreshold = 0.05f;
constexpr float kTop = 0, kMiddle = 0.5f, kBottom = 1;

}  // namespace

void LeaderboardGUI::Describe(Type<LeaderboardGUI>& type) {
  type.Field("waitObject", &LeaderboardGUI::waitObject).Required();
  type.Field("networkErrorObject", &LeaderboardGUI::networkErrorObject).Required();
  type.Field("otherErrorObject", &LeaderboardGUI::otherErrorObject).Required();
  type.Field("emptyObject", &LeaderboardGUI::emptyObject).Required();
  type.Field("titleText", &LeaderboardGUI::titleText).Required();
  type.Field("scrollField", &LeaderboardGUI::scrollField).Required();
  type.Method("Close", &LeaderboardGUI::Close);
  type.Method("OnScrollChange", &LeaderboardGUI::OnScrollChange);
}

void LeaderboardGUI::Open(const LeaderboardDescriptor& board) {
  DestroyRows();
  info = board;
  titleText->text = board.displayTitle;
  object().SetActive(true);
  // The menu fires this whenever it reloads, also at a window that is closed.
  ResetTriggerIfPresent(GetComponent<Animator>(), "back");
  ShowNotice(waitObject);
  loading_ = StartRoutine(FirstLoad());
}

void LeaderboardGUI::Close() {
  info.reset();
  DestroyRows();
  object().SetActive(false);
}

void LeaderboardGUI::DestroyRows() {
  // This comes first, as a routine left running would go on to use the rows and the info that are
  // about to go.
  loading_.Stop();
  for (const Ref<LeaderboardRecord>& row : std::exchange(records, {})) Destroy(row->object());
}

// A null notice equals none of the four, which are all required, so it hides them all.
void LeaderboardGUI::ShowNotice(Ref<SceneObject> notice) {
  for (const auto& each : {waitObject, networkErrorObject, otherErrorObject, emptyObject})
    each->SetActive(each == notice);
}

Routine LeaderboardGUI::FirstLoad() {
  co_await NextFrame();
  const float rowsPerPage = ViewHeight() / RowHeight();
  minRowsPerPage = FloorToInt(rowsPerPage);
  // With a view of 500 and rows of 80, 6.25 rows fit: minRowsPerPage is 6, and 3 * 7 = 21 rows are
  // made. They start without an entry, hence hidden.
  while (std::ssize(records) < LoadPageCount * CeilToInt(rowsPerPage)) {
    records.push_back(Instantiate(info->rowTemplate, {.parent = scrollField->content->object()}));
    records.back()->Initialize({});
  }
  if (!Reachability::IsReachable()) ShowNotice(networkErrorObject);
  co_await Until([] { return Reachability::IsReachable(); });

  // Only the position and the total are used from this reply; the entries come with LoadBlock.
  const auto standing = co_await API::Instance->GetLeaderboard(info->id, info->version, 1, 3);
  if (!standing) co_return ShowNotice(otherErrorObject);
  playerRank = standing->position;
  totalEntries = standing->total;
  if (totalEntries <= 0) co_return ShowNotice(emptyObject);
  // Half a block above the player puts them in the middle: rank 50 with 21 rows asks for 40 to 60.
  // LoadBlock corrects a start that falls off the board.
  co_await LoadBlock(std::max(playerRank, 0) - static_cast<int>(records.size()) / 2, std::nullopt);
}

Routine LeaderboardGUI::LoadBlock(int from, std::optional<Focus> focus) {
  const int rows = static_cast<int>(records.size());
  // Keeps the block full where the board allows it: with 100 entries and 21 rows, a start of 95
  // becomes 80. A board shorter than the block starts at 1 and leaves rows over.
  const int first = std::clamp(from, 1, std::max(totalEntries - rows + 1, 1));
  const int last = std::min(first + (rows - 1), totalEntries);
  ShowNotice(waitObject);
  scrollField->SetEnabled(false);
  // The drag that turned the page has to end first, or it could go on pulling the list once the
  // new block is placed.
  co_await Until([] { return !Input::pointer_held(); });

  const auto page = co_await API::Instance->GetLeaderboard(info->id, info->version, first, last);
  ShowNotice(page ? nullptr : otherErrorObject);
  if (page) {
    playerRank = page->position;
    totalEntries = std::max(page->total, 0);
    displayFrom = first;
    displayTo = last;
    for (int i = 0; i < rows; ++i) {
      // Matched by rank, not by index, so a rank missing from the reply hides its own row and
      // shifts no other.
      const auto entry = std::ranges::find(page->leaderboard, int64_t{first} + i, &API::LeaderboardObject::position);
      records[i]->Initialize(entry == page->leaderboard.end() ? std::nullopt : std::optional(*entry));
    }
  }
  scrollField->SetEnabled(true);
  ScrollTo(focus.value_or(Focus{playerRank, kMiddle}));
}

void LeaderboardGUI::OnScrollChange(float position) {
  // The position is 1 at the top and 0 at the bottom. Requiring a held pointer keeps movement
  // after release, and ScrollTo itself, from turning pages.
  if (!Input::pointer_held()) return;
  if (position >= 1 + ScrollPageThreshold) PageUp();
  if (position <= -ScrollPageThreshold) PageDown();
}

// The mouse wheel cannot pull the list past its ends, so it turns the page at them.
void LeaderboardGUI::Update() {
  constexpr float kAtEnd = 0.001f;
  if (Input::wheel() > 0 && scrollField->normalized_position() >= 1 - kAtEnd) PageUp();
  if (Input::wheel() < 0 && scrollField->normalized_position() <= kAtEnd) PageDown();
}

void LeaderboardGUI::PageUp() {
  // RankAt needs at least one shown rank, so an empty list has to be turned away here.
  if (loading_.running() || ShownRanks().empty() || displayFrom <= 1) return;
  // The blocks overlap, so reading goes on where it stopped. From 40 to 60 with 6 whole rows, the
  // next block is 28 to 48, and rank 39 lands at the bottom of the view.
  loading_ = StartRoutine(LoadBlock(displayFrom - 2 * minRowsPerPage, Focus{RankAt(kTop) - 1, kBottom}));
}

void LeaderboardGUI::PageDown() {
  if (loading_.running() || ShownRanks().empty() || displayTo >= totalEntries) return;
  // From 40 to 60 the next block is 54 to 74, with rank 61 at the top of the view.
  loading_ = StartRoutine(LoadBlock(displayTo - minRowsPerPage, Focus{RankAt(kBottom) + 1, kTop}));
}

float LeaderboardGUI::ViewHeight() const { return BoxOf(scrollField->object()).size().y; }

float LeaderboardGUI::RowHeight() const { return info->rowTemplate->GetComponent<UiRect>()->size.y; }

std::vector<int> LeaderboardGUI::ShownRanks() const {
  std::vector<int> ranks;
  for (const Ref<LeaderboardRecord>& row : records) {
    if (row->Data) ranks.push_back(row->Data->position);
  }
  return ranks;
}

// Finds the row nearest to a place in the view. Taking one row off the view's height makes place 1
// mean the last row that fits whole, and the clamp keeps a list pulled past its end on its end
// row.
int LeaderboardGUI::RankAt(float place) const {
  const std::vector<int> ranks = ShownRanks();
  const float depth = scrollField->content->object().local_position().y + place * (ViewHeight() - RowHeight());
  return ranks[std::clamp<int>(RoundToInt(depth / RowHeight()), 0, ranks.size() - 1)];
}

// The reverse of RankAt; the search relies on ranks ascending. To bring rank 61 of 54 to 74 to the
// top, with rows of 80 in a view of 500, row 7 lies at depth 560 of a travel of 1180, which gives
// a position of about 0.53.
void LeaderboardGUI::ScrollTo(Focus focus) {
  const std::vector<int> ranks = ShownRanks();
  const float travel = RowHeight() * static_cast<float>(ranks.size()) - ViewHeight();
  if (travel <= 0) return scrollField->SetNormalizedPosition(1);
  const auto row = std::ranges::lower_bound(ranks, focus.rank) - ranks.begin();
  const float depth = RowHeight() * static_cast<float>(row) - focus.place * (ViewHeight() - RowHeight());
  scrollField->SetNormalizedPosition(1 - depth / travel);
}

void LeaderboardCanvas::Describe(Type<LeaderboardCanvas>& type) {
  type.Field("leaderboardGUI", &LeaderboardCanvas::leaderboardGUI).Required();
}

void LeaderboardCanvas::InitializeInstance() {
  // Only the copy that is kept registers its window, so LeaderboardGUI::Instance does not move to
  // a duplicate's.
  if (KeepFirstCopy(Instance, *this)) leaderboardGUI->Initialize();
}

void LeaderboardButton::Describe(Type<LeaderboardButton>& type) {
  type.Field("info", &LeaderboardButton::info).Required();
  type.Field("selectedMark", &LeaderboardButton::selectedMark);
  type.Method("OnClick", &LeaderboardButton::OnClick);
}

void LeaderboardButton::OnClick() {
  if (LeaderboardGUI::Instance) LeaderboardGUI::Instance->Open(info);
}

void LeaderboardButton::Update() {
  const Ref<LeaderboardGUI> window = LeaderboardGUI::Instance;
  // Compares ids only, so two versions of one board would both be marked.
  SetActiveIfPresent(selectedMark, window && window->info && window->info->id == info.id);
}

}  // namespace voidlark
