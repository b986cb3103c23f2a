/*
 * Checks how rich-text tags, line breaks and font shrinking change the measured size of a text.
 */
#include "platform/render/text_layout.h"

#include <gtest/gtest.h>

namespace voidlark {
namespace {

float WidthOf(std::string_view text, const TextFormat& format = {}) { return TextLayout(text, format).size().x; }

TEST(TextLayout, TakesOnlyItsOwnTagsAndOnlyInRichText) {
  EXPECT_EQ(StripTags("<color=red>1 <b>< 2</b></color> <ü> <size=x></i>"), "1 < 2 <ü> <size=x>");
  EXPECT_EQ(WidthOf("<color=#ff0000>Lark</color>"), WidthOf("Lark"));
  EXPECT_FLOAT_EQ(WidthOf("<size=56>Lark</size>", {.size = 28}), 2 * WidthOf("Lark", {.size = 28}));
  EXPECT_GT(WidthOf("<i>Lark</i>", {.rich = false}), WidthOf("Lark"));
  // The text ends within a three-byte UTF-8 character; both stray bytes together measure as one
  // question mark.
  EXPECT_EQ(WidthOf("a\xe2\x82"), WidthOf("a?"));
}

TEST(TextLayout, BreaksAtSpacesThenWithinWords) {
  // Room for exactly two words: three words take two lines, and a longer word without spaces is
  // cut.
  const float width = WidthOf("mmm mmm");
  const std::pair<const char*, int> cases[] = {
      {"", 1}, {"mmm mmm", 1}, {"mmm mmm mmm", 2}, {"mmm mmm   mmm mmm", 2}, {"a\n\nb", 3}, {"mmmmmmmmmmmmmm", 3}};
  for (const auto& [text, lines] : cases) {
    const TextLayout layout(text, {}, {width, 0});
    EXPECT_EQ(layout.line_count(), lines) << text;
    EXPECT_LE(layout.size().x, width) << text;
  }
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
  const TextFormat format{.size = 40, .min_size = 20};
  // The box is as wide as the word at size 30, which lies between 20 and 40, so 30 is chosen; the
  // box of 10 below stops at min_size.
  const TextLayout fitted("CONTINUE", format, {WidthOf("CONTINUE", {.size = 30}), 500});
  EXPECT_FLOAT_EQ(fitted.font_size(), 30);
  EXPECT_EQ(fitted.line_count(), 1);
  EXPECT_FLOAT_EQ(TextLayout("CONTINUE", format, {10, 10}).font_size(), 20);
}

}  // namespace
}  // namespace voidlark
