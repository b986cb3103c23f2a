/*
 * Sends taps, drags and keys to controls built from short scene texts and checks which events come
 * out. Listen notes an event under a label, in order of arrival, and TakeHeard hands over the
 * notes and clears them, so a test can look at one gesture at a time. Pull presses and moves
 * without letting go; Lift ends the press.
 */
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_test.h"

namespace voidlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Controls = UiTest;

TEST_F(Controls, EachStateOfTheTopButtonDecidesWhereATapGoes) {
  // Front covers Back, so a tap on Back reaches Front first. A disabled Button whose image still
  // shows swallows the tap and neither hears it, while a button that is not interactable reports a
  // refusal.
  const struct {
    std::string state;
    std::vector<std::string> heard;
  } cases[] = {
      {"tag: AsAuthored", {"front"}},
      {"active: false", {"back"}},
      {"Button: {enabled: false}", {}},
      {"Button: {interactable: false}", {"refused"}},
      {"Image: {enabled: false}", {"back"}},
      {"FadeGroup: {interactable: false}", {"refused"}},
      {"FadeGroup: {alpha: 0}", {"back"}},
      {"Canvas: {order: -1}", {"back"}},
      {"Canvas: {order: 1, takes_taps: false}", {"back"}},
      {"scale: 0", {"back"}},
  };
  for (const auto& test : cases) {
    LoadCanvas("\n    - {name: Back, from: ui/button}\n    - {name: Front, from: ui/button, " + test.state + "}");
    // Found through its parent because Find skips inactive objects, and one case switches Front
    // off.
    const Ref<Button> front = Find("Canvas")->FindChild("Front")->GetComponent<Button>();
    Listen(The<Button>("Back")->click, "back");
    Listen(front->click, "front");
    Listen(front->refused, "refused");
    Tap("Back");
    EXPECT_EQ(TakeHeard(), test.heard) << test.state;
  }
}

TEST_F(Controls, ControlsLieInTheOrderOfTheirCanvasesAndThenOfTheTree) {
  // Orders that come back after others, one below the outer canvas's, and more buttons than a sort takes one by one.
  std::string children;
  std::vector<std::string> below, level, above;
  for (int i = 0; i < 18; ++i) {
    const std::string name = fmt::format("B{}", i);
    // Gives B0 order 0, B1 order 2, B2 order -3, B3 order 0 again and so on, so equal orders are
    // never neighbours.
    const int order = std::array{0, 2, -3}[i % 3];
    children += fmt::format("\n    - {{name: {}, from: ui/button, Canvas: {{order: {}}}}}", name, order);
    (order < 0 ? below : order > 0 ? above : level).push_back(name);
  }
  LoadCanvas(children);
  std::vector<std::string> back_to_front;
  for (const Ref<Control>& control : VisibleControls()) back_to_front.push_back(control->object().name());
  // Lowest order first, and within one order as in the tree: B2 and B5 come before B0 and B3.
  std::vector<std::string> expected = below;
  expected.insert(expected.end(), level.begin(), level.end());
  expected.insert(expected.end(), above.begin(), above.end());
  EXPECT_EQ(back_to_front, expected);
}

TEST_F(Controls, APressThatEndsBadlyIsNoClick) {
  LoadCanvas("\n    - {name: Fire, from: ui/button}");
  const Ref<Button> button = The<Button>("Fire");
  Listen(button->down, "down");
  Listen(button->up, "up");
  Listen(button->click, "click");

  Pull(MiddleOf("Fire"), {0, 300}, 3);
  // The press began on the button, so the UI keeps it even though the pointer has left.
  EXPECT_TRUE(Ui::PressTaken());
  EXPECT_FALSE(Ui::PointerOverUi());
  Lift();
  EXPECT_THAT(TakeHeard(), ElementsAre("down", "up"));

  Pull(MiddleOf("Fire"), {}, 1);
  // Losing the focus ends the press with up but no click.
  Input::SetFocus(false);
  Frames(2);
  Input::SetFocus(true);
  Frames(1);
  EXPECT_THAT(TakeHeard(), ElementsAre("down", "up"));

  Pull(MiddleOf("Fire"), {}, 1);
  DestroyImmediate(button->object());
  Lift();
  EXPECT_THAT(TakeHeard(), ElementsAre("down"));
}

TEST_F(Controls, AWindowShieldsTheScreenUntilClosedEvenWhilePaused) {
  LoadCanvas(R"(
    - {name: Start, from: ui/button, at: [0, -550]}
    - {name: Window, from: ui/window})");
  Time::SetScale(0);
  Listen(The<Button>("Start")->click, "start");
  Tap("Start");
  EXPECT_THAT(heard, IsEmpty());
  Tap("CloseButton");
  Tap("Start");
  EXPECT_THAT(heard, ElementsAre("start"));
}

TEST_F(Controls, OneTabIsSelectedAtATimeWhileASwitchFlips) {
  LoadCanvas(R"(
    - {name: A, from: ui/tab, at: [-200, 0], with: {selected: true}}
    - {name: B, from: ui/tab}
    - {name: Switch, from: ui/toggle, at: [0, 200]})");
  for (const char* name : {"A", "B", "Switch"}) Listen(The<Toggle>(name)->changed, name);
  for (const char* name : {"Switch", "B", "B", "Switch"}) Tap(name);
  // Tapping B switches A off before B reports; the second tap on B changes nothing.
  EXPECT_THAT(heard, ElementsAre("Switch true", "A false", "B true", "Switch false"));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsBounds) {
  LoadCanvas("\n    - {name: Volume, from: ui/slider, with: {min: 10, max: 20}}");
  Tap("Volume");
  EXPECT_FLOAT_EQ(The<Slider>("Volume")->value(), 15);
  EXPECT_EQ(MiddleOf("Handle"), MiddleOf("Volume"));
  // Drags past the right end and off the bar: the value still follows and stops at 20.
  Pull(MiddleOf("Volume"), {350, 200}, 4);
  EXPECT_EQ(The<Slider>("Volume")->value(), 20);
  EXPECT_EQ(The<Image>("Fill")->fill, 1);
}

TEST_F(Controls, AnInputCountsCharactersAndTakesKeysOnlyWhileEdited) {
  LoadCanvas("\n    - {name: Name, from: ui/input, with: {limit: 4}}");
  Listen(The<TextInput>("Name")->changed, "changed");
  Listen(The<TextInput>("Name")->submitted, "submitted");
  Input::TypeText("x");
  Frames(1);
  Tap("Name");
  // The limit of 4 counts characters, not UTF-8 bytes, so Zoëé fits whole and Backspace removes
  // all of é.
  Input::TypeText("Zoëé and more");
  Input::PressKey(Key::Backspace);
  Frames(3);
  // Tapping elsewhere ends the editing and submits, so the x after it is ignored, like the one
  // before.
  Tap(Vec2(10, 10));
  Input::TypeText("x");
  Frames(1);
  EXPECT_THAT(heard, ElementsAre("changed Zoëé", "changed Zoë", "submitted Zoë"));
}

TEST_F(Controls, ADropdownUnfoldsOverLaterSiblingsAndClosesOnAnyTap) {
  LoadCanvas(R"(
    - {name: Pick, from: ui/dropdown, at: [0, 200], with: {options: [Auto, AI, Player]}}
    - {name: Below, from: ui/button, at: [0, -100], with: {size: 400}})");
  Listen(The<Dropdown>("Pick")->changed, "picked");
  Listen(The<Button>("Below")->click, "below");
  Tap("Pick");
  // Child 2 is the row of option 1, AI.
  Tap(ScreenRect(*Find("Content")->child(2)).center());
  EXPECT_EQ(CaptionOf(*The<Dropdown>("Pick")), "AI");
  Tap("Pick");
  // Below is 400 high around y = 740 and so reaches to 940; this tap lies on it, yet only closes
  // the list.
  Tap(Vec2(360, 920));
  EXPECT_FALSE(Find("List"));
  EXPECT_THAT(heard, ElementsAre("picked 1"));
}

TEST_F(Controls, AListenerThatThrowsCostsOnlyItsTap) {
  LoadCanvas("\n    - {name: Fire, from: ui/button}");
  // Find gives an empty reference, so the listener throws at each tap; the second tap must still
  // arrive.
  The<Button>("Fire")->click.Subscribe(Find("Canvas"), [] { Find("Nothing")->SetActive(true); });
  Tap("Fire");
  Tap("Fire");
  EXPECT_THAT(std::exchange(CaughtExceptions(), {}), testing::SizeIs(2));
}

}  // namespace
}  // namespace voidlark
