/*
 * Puts what the player can see into words, for failure reports and for telling one screen from
 * another. ShownTexts gathers the labels, those in the world first and then those on the canvas,
 * and DescribeScreen adds the scene, the game state and the controls.
 */
#include "playtest/screen.h"

#include "foundation/game_state.h"
#include "platform/render/world_text.h"
#include "platform/scene/scenes.h"
#include "platform/ui/control.h"
#include "platform/ui/queries.h"
#include "platform/ui/text.h"
#include "playtest/finger.h"

namespace voidlark::playtest {
namespace {

/// As a script would write it.
std::string Quoted(std::string_view text) { return fmt::format("{:?}", text); }

// A usable control might read `control Play "Start" at 640 360`. "Covered" means that no tap point
// was found, which is independent of being disabled, so both can appear.
std::string DescribeControl(const Control& control) {
  const std::string caption = CaptionOf(control);
  const Vec2 center = ScreenRect(control.object()).center();
  return fmt::format("  control {}{} at {:.0f} {:.0f}{}{}\n", control.object().name(),
                     caption.empty() ? "" : " " + Quoted(caption), center.x, center.y,
                     control.usable() ? "" : ", disabled", TapPointOf(control) ? "" : ", covered");
}

}  // namespace

std::vector<std::string> ShownTexts() {
  std::vector<std::string> texts;
  for (const Ref<WorldText>& label : FindAllOfType<WorldText>()) {
    // Tags are stripped only from rich labels, as a plain one shows "<b>" as it stands.
    if (!label->text.empty() && label->visible()) texts.push_back(label->rich ? StripTags(label->text) : label->text);
  }
  for (const Ref<Text>& label : VisibleTexts()) texts.push_back(label->plain_text());
  return texts;
}

std::string DescribeScreen() {
  std::string description = fmt::format("scene {}, state {} (from {}), {:.1f} s after launch\n", Scenes::active_name(),
                                        EnumName(CurrentGameState()), EnumName(PreGameState()), Time::unscaled_now());
  for (const std::string& text : ShownTexts()) description += fmt::format("  text {}\n", Quoted(text));
  for (const Ref<Control>& control : VisibleControls()) description += DescribeControl(*control);
  return description;
}

}  // namespace voidlark::playtest
