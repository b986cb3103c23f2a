/*
 * Tests the playtest script runner with short scripts that are written to a temporary folder and
 * run against a device. Most tests show a fixture scene and feed the script line by line through
 * Failure, which turns the first exception into its message. The test of launches uses RunScript
 * instead, which tells only whether the script passed.
 */
#include <gmock/gmock.h>

#include "platform/content/content.h"
#include "platform/core/temporary_folder.h"
#include "platform/scene/guarded.h"
#include "platform/scene/objects.h"
#include "platform/scene/scenes.h"
#include "platform/storage/files.h"
#include "playtest/commands.h"
#include "playtest/device.h"
#include "playtest/runner.h"

namespace voidlark::playtest {
namespace {

using testing::HasSubstr;

// Rows run from Row0 to Row149 and pages from Page0 to Page5, more than their views hold, so the
// far ones must be scrolled to. Each hides itself when clicked, which is how a test sees that a
// tap landed. Prize becomes active only when Question is confirmed.
constexpr const char* kWorkshop = R"(
objects:
  - {name: Prize, active: false}
  - from: ui/canvas
    children:
      - {name: Greeting, from: ui/label, at: [0, 600], with: {text: "<b>Hello</b> #1"}}
      - {name: LockedButton, from: ui/button, at: [-180, 500], Button: {interactable: false}}
      - {name: AskButton, from: ui/button, at: [180, 500], with: {text: ASK ME, click: //Question SetActive(true)}}
      - name: Pages
        from: ui/carousel
        at: [0, 330]
        with:
          size: [720, 140]
          items:
            - {repeat: {count: 6, as: n}, name: Page$n, from: ui/button, with: {size: [600, 120], click: SetActive(false)}}
      - name: List
        from: ui/scroll_list
        at: [0, -200]
        with:
          items:
            - {repeat: {count: 150, as: n}, name: Row$n, from: ui/button, with: {click: SetActive(false)}}
      - {name: Question, from: ui/dialog, active: false, with: {confirm: /Prize SetActive(true)}}
)";

class PlaytestTest : public testing::Test {
 protected:
  std::vector<Line> Script(const std::string& text) {
    ReplaceFile(folder_.path() / "test.play", text);
    return ReadScript(folder_.path() / "test.play");
  }

  /// The reason for the first failure; empty if there is none.
  std::string Failure(const std::string& text) try {
    // The first line that throws ends the script, but the device and its scene stay as they are,
    // so the next call goes on from there.
    for (const Line& line : Script(text)) RunCommand(device_, line);
    return "";
  } catch (const std::exception& error) {
    return error.what();
  }

  void Show(const char* scene) {
    device_.Launch();
    // The game's own objects are destroyed after the launch, so that names in a script can match
    // only what the fixture scene brings.
    for (const Ref<SceneObject>& object : AllObjects()) DestroyImmediate(object);
    Content::Get().Provide("scenes/Fixture", scene);
    Scenes::Load("Fixture");
    device_.Frame();
  }

  // Declared before the device, which keeps its data here: members are destroyed in reverse order,
  // so the folder outlives the device.
  const TemporaryFolder folder_;
  Device device_{{.data_dir = folder_.path()}, 1};
};

TEST_F(PlaytestTest, TapsFindTheirControlAndScrollToIt) {
  Show(kWorkshop);
  // Controls are named here by object name, by path and by the text they show. "tap?" lets the
  // script go on when the control does not turn up, where a plain tap would fail. Asking opens the
  // dialog but leaves Prize inactive until ConfirmButton is tapped.
  EXPECT_EQ(Failure(R"(
    expect text "Hello #1"  # tags aside
    tap Row149
    expect no object Row149
    tap List/Content/Row3
    expect no object Row3
    tap Page5
    expect no object Page5
    tap? Nothing within 1
    tap "ASK ME"
    expect no object Prize
    tap ConfirmButton
    expect object Prize
  )"),
            "");
}

TEST_F(PlaytestTest, EachFailureSaysWhy) {
  Show(kWorkshop);
  // The order matters, since all cases share one scene. ConfirmButton is missing only while
  // Question is closed; the third case opens it, and its Dimmer then lies over Row0. Taking the
  // focus away comes last because taps are refused from then on.
  const std::pair<const char*, const char*> cases[] = {
      {"tap ConfirmButton", "no such control"},
      {"tap LockedButton", "LockedButton is disabled"},
      {"tap AskButton\ntap Row0", "Question/Dimmer"},
      {"expect text \"Hello\" within 1", "not so"},
      {"expect no scene Fixture", "not so"},
      {"expect key Missing >= 0", "Missing is absent"},
      {"expect weather fine", "unknown expectation"},
      {"set Coins 1", "not while the game is running"},
      {"wait soon", "expected a number"},
      {"wait 1 2", "unexpected 2"},
      {"clock +5x", "expected a time"},
      {"type \"oops", "test.play:1: expected a closing quote"},
      {"include test.play", "includes itself"},
      {"focus off\ntap AskButton", "does not have the focus"},
  };
  for (const auto& [script, reason] : cases) EXPECT_THAT(Failure(script), HasSubstr(reason)) << script;

  // Guarded catches this exception, so nothing is thrown here; the next command reports it,
  // although waiting by itself would succeed.
  Guarded(nullptr, "Update", [] { throw std::runtime_error("boom"); });
  EXPECT_THAT(Failure("wait 1"), HasSubstr("boom"));
}

TEST_F(PlaytestTest, TheMonkeyNoticesADeadEnd) {
  // Dud has no click action, so nothing the monkey does can change the screen.
  Show("objects: [{from: ui/canvas, children: [{name: Dud, from: ui/button}]}]");
  EXPECT_THAT(Failure("monkey 70"), HasSubstr("no input has changed the screen"));
}

TEST_F(PlaytestTest, LaunchesShareTheFilesAndTheClock) {
  // $1 and $2 stand for the two words after the file's name in an include. The closing quit is
  // needed because the script's next "set" is refused while the game runs.
  ReplaceFile(folder_.path() / "visit.steps", "launch\nexpect key $1 $2\nwait 2\nclock +1h\nquit");
  EXPECT_TRUE(RunScript(device_, Script(R"(
    clock 2027-03-07T18:30:00Z
    set Probe "12"
    include visit.steps Probe "12"
    set Probe 12
    include visit.steps Probe 12
    expect key Probe > 11
  )")));
  // Each visit waits 2 seconds and moves the clock on by an hour, so two visits take 18:30:00 to
  // 20:30:04.
  EXPECT_EQ(DateTime::UtcNow().Format("dd HH:mm:ss"), "07 20:30:04");

  // Probe was last set to the number 12, which does not match the quoted text "12".
  EXPECT_FALSE(RunScript(device_, Script("launch\nexpect key Probe \"12\"")));
  EXPECT_FALSE(RunScript(device_, Script("launch\ndance")));
}

}  // namespace
}  // namespace voidlark::playtest
