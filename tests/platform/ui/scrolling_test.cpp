/*
 * Drives a scrolling list and a carousel with a simulated finger and wheel, then checks where they
 * come to rest and which events they raised. A test pulls and lifts, plays on for a while so that
 * gliding, springing back or snapping can end, and then reads the position, where 1 is the top of
 * the list and 0 its bottom.
 */
#include "platform/ui/button.h"
#include "platform/ui/carousel.h"
#include "platform/ui/ui_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scrolling : public UiTest {
 protected:
  /// Twenty rows of 100 in a view of 400.
  Ref<ScrollView> LoadList() {
    LoadCanvas(R"(
    - name: List
      from: ui/scroll_list
      with:
        size: 400
        spacing: 0
        padding: 0
        items: [{repeat: {count: 20, as: i}, name: Row$i, from: ui/button, with: {size: [400, 100], text: Row $i}}])");
    return The<ScrollView>("List");
  }
};

TEST_F(Scrolling, ADragScrollsInsteadOfTappingAndGlidesOnlyWithInertia) {
  const Ref<ScrollView> list = LoadList();
  Listen(The<Button>("Row3")->click, "row");
  list->inertia = false;
  Pull(MiddleOf("Row3"), {0, -160}, 8);
  Lift();
  Play(1);
  // The rows are 2000 high in a view of 400, which leaves 1600 to scroll. A pull of 160 is a tenth
  // of that, so the list goes from 1 to 0.9 and stays there without inertia.
  EXPECT_NEAR(list->normalized_position(), 0.9f, 1e-4f);
  EXPECT_THAT(heard, IsEmpty());

  list->inertia = true;
  Time::SetScale(0);
  Pull(MiddleOf("Row3"), {0, -160}, 8);
  Lift();
  Play(3);
  // The second pull alone leads from 0.9 to 0.8, so anything under 0.7 is the glide. It has to run
  // on unscaled time, as the time scale is 0 here.
  EXPECT_LT(list->normalized_position(), 0.7f);
  EXPECT_FALSE(list->moving());
}

TEST_F(Scrolling, APullPastTheEndIsReportedAndSpringsBack) {
  const Ref<ScrollView> list = LoadList();
  float furthest = 0;
  list->scrolled.Subscribe(list, [&](float position) { furthest = std::max(furthest, position); });
  Pull(MiddleOf("Row0"), {0, 300}, 10);
  Lift();
  Play(1);
  EXPECT_GT(furthest, 1.05f);
  EXPECT_EQ(list->normalized_position(), 1);
}

TEST_F(Scrolling, RowsOutOfSightTakeNoTapsUntilTheWheelBringsThem) {
  const Ref<ScrollView> list = LoadList();
  // Rows 0 to 3 fill the view of 400, so the middle of Row4 lies 50 below its edge.
  EXPECT_EQ(ControlAt(MiddleOf("Row4")), nullptr);
  EXPECT_EQ(VisibleTexts().size(), 4u);
  EXPECT_EQ(VisibleTexts(Scrolled::Anywhere).size(), 20u);

  Input::MovePointer(MiddleOf("List"));
  Input::TurnWheel(-100);
  Frames(1);
  EXPECT_EQ(list->normalized_position(), 0);
  EXPECT_EQ(CaptionOf(*ControlAt(MiddleOf("Row19"))), "Row 19");

  // From the bottom, a pull of 100 downwards would raise the position if the disabled view still
  // listened.
  list->SetEnabled(false);
  Pull(MiddleOf("List"), {0, 100}, 4);
  EXPECT_EQ(list->normalized_position(), 0);
}

TEST_F(Scrolling, ACarouselSnapsAndTellsThePage) {
  LoadCanvas(R"(
    - name: Ships
      from: ui/carousel
      with: {page: 1, items: [{repeat: {count: 5, as: i}, name: Page$i, from: ui/box, with: {size: 400}}]})");
  const Ref<Carousel> ships = The<Carousel>("Ships");
  Listen(ships->page_changed, "page");
  // The handler asks for the very page it is told of. One report per swipe is expected below, so
  // that request must not raise the event again.
  ships->page_changed.Subscribe(ships, [&](int page) { ships->GoToPage(page); });
  EXPECT_EQ(MiddleOf("Page1").x, 360);

  // Pages are 400 wide. A slow pull of 60 falls back to page 1, the same 60 within 4 frames is a
  // flick to page 2, a slow 300 is past the half and goes on to page 3, and a flick the other way
  // returns to 2.
  const struct {
    float way;
    int frames, page;
  } swipes[] = {{-60, 60, 1}, {-60, 4, 2}, {-300, 120, 3}, {60, 4, 2}};
  for (const auto& [way, frames, page] : swipes) {
    Pull(MiddleOf("Ships"), {way, 0}, frames);
    Lift();
    Play(1);
    EXPECT_THAT(TakeHeard(), ElementsAre(fmt::format("page {}", page)));
    EXPECT_EQ(MiddleOf(fmt::format("Page{}", page)).x, 360);
  }

  // The page is held to the last of the five, and the report comes within the call, as no frame
  // runs before the check.
  ships->GoToPage(99);
  EXPECT_THAT(heard, ElementsAre("page 4"));
}

}  // namespace
}  // namespace voidlark
