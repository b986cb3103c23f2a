/*
 * Queues device events through static calls and then replays them frame by frame to see how they
 * were divided. Events that one frame could not tell apart must be spread over several, in the
 * order they came. The fixture turns each frame into a short text, so that a whole sequence can be
 * compared at once.
 */
#include "platform/input/input.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace voidlark {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
 protected:
  /// What each frame reports, up to the first quiet one.
  std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    while (true) {
      // Takes the next share of the queued events; what is read below stays as it is until the
      // next call.
      input_.BeginFrame();
      std::string seen = Input::typed_text();
      if (Input::pointer_delta().x != 0) seen += fmt::format("move {} ", Input::pointer_delta().x);
      if (Input::pointer_pressed()) seen += fmt::format("press {}", Input::pointer().x);
      if (Input::pointer_released()) seen += fmt::format("release {}", Input::pointer().x);
      if (Input::KeyPressed(Key::Backspace)) seen += "<";
      if (Input::focus_changed()) seen += Input::focused() ? " gain" : " loss";
      // A frame with nothing to report ends the run, so events must not be separated by a quiet
      // one.
      if (seen.empty()) return frames;
      frames.push_back(seen);
    }
  }

  Input input_;
};

TEST_F(InputTest, TapsQuickerThanAFrameAreAllSeenWhereTheyHappened) {
  Input::MovePointer({500, 0});
  Input::PressPointer({10, 0});
  Input::MovePointer({12, 0});
  Input::ReleasePointer({15, 0});
  Input::PressPointer({90, 0});
  Input::ReleasePointer({90, 0});
  Input::MovePointer({300, 0});
  // Moves count only while the pointer is down, so those to 500 and 300 leave no trace. The drag
  // from 10 by way of 12 to 15 adds up to 5 and shares a frame with its release.
  EXPECT_THAT(Frames(), ElementsAre("press 10", "move 5 release 15", "press 90", "release 90"));
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
  Input::TypeText("a");
  Input::TypeText("b");
  Input::PressKey(Key::Backspace);
  Input::PressKey(Key::Backspace);
  Input::TypeText("c");
  // Text can be joined within a frame, but a key is only pressed or not, so two Backspaces need
  // two frames. The "c" waits until both are done.
  EXPECT_THAT(Frames(), ElementsAre("ab", "<", "<", "c"));
}

TEST_F(InputTest, LosingTheFocusLiftsTheFingerAndTheKeys) {
  Input::PressKey(Key::Space);
  Input::PressPointer({10, 0});
  Input::SetFocus(false);
  Input::SetFocus(true);
  Input::ReleasePointer({20, 0});
  // The release happens where the pointer last was, at 10. The real one at 20 comes after the
  // finger is already up and reports nothing.
  EXPECT_THAT(Frames(), ElementsAre("press 10", "release 10 loss", " gain"));
  EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

}  // namespace
}  // namespace voidlark
