/*
 * Checks where anchors, pivots, stretching and grids put boxes on the screen, with the canvas y
 * pointing up and the screen y pointing down.
 */
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_test.h"

namespace voidlark {
namespace {

using Layouts = UiTest;

TEST_F(Layouts, AnchorsPivotsAndStretchPlaceABox) {
  // The canvas centre is (360, 640) on the screen, and the outer box spans x 160 to 560 and y 540
  // to 740. At [10, 20] a box of 20 is therefore centred on (370, 620). A negative size with
  // stretch is taken off the parent: 400 - 40 = 360 wide.
  const struct {
    std::string placing;
    Rect expected;
  } cases[] = {
      {"at: [10, 20], UiRect: {size: 20}", {{360, 610}, {380, 630}}},
      {"UiRect: {size: 20, anchor: TopLeft, pivot: TopLeft}", {{160, 540}, {180, 560}}},
      {"at: [0, 10], UiRect: {size: [-40, 20], stretch: Horizontal, anchor: Bottom}", {{180, 720}, {540, 740}}},
      {"rotation: 90", {{260, 440}, {460, 840}}},
  };
  for (const auto& [placing, expected] : cases) {
    LoadCanvas("\n    - {from: ui/box, with: {size: [400, 200]}, children: [{name: Box, " + placing + "}]}");
    const Rect box = ScreenRect(*Find("Box"));
    EXPECT_LT(glm::distance(box.min, expected.min) + glm::distance(box.max, expected.max), 0.01f) << placing;
    EXPECT_EQ(TapTargetAt(box.center()), nullptr);
    SetCanvasPosition(*Find("Box"), Vec2(7, 9));
    EXPECT_EQ(CanvasPosition(*Find("Box")), Vec2(7, 9)) << placing;
  }
}

TEST_F(Layouts, AGridClosesRanksAndFitsItsContent) {
  LoadCanvas(R"(
    - name: Grid
      from: ui/grid
      with: {columns: 2, spacing: 10}
      Layout: {fit: Both}
      children:
        - {repeat: {count: 3, as: i}, name: Cell$i, from: ui/box, with: {anchor: Top, pivot: Left}})");
  // Two cells of 100 and a gap of 10 make 210 each way.
  EXPECT_EQ(The<UiRect>("Grid")->size, Vec2(210, 210));
  EXPECT_EQ(MiddleOf("Cell2"), Vec2(305, 695));
  Find("Cell0")->SetActive(false);
  Frames(1);
  EXPECT_EQ(The<UiRect>("Grid")->size, Vec2(210, 100));
  // With Cell0 off, Cell2 moves up into the second column of the only row: 255 + 100 + 10 + 50 =
  // 415.
  EXPECT_EQ(MiddleOf("Cell2"), Vec2(415, 640));
}

}  // namespace
}  // namespace voidlark
