/*
 * Decodes UTF-8 into characters and keeps track of the tags in force. Each step first swallows the
 * tags at the front of the remaining text, then takes one character. Bold and italic are counters
 * while sizes and colours are stacks, so nested tags fall back to the enclosing one when closed.
 */
#include "platform/render/rich_text.h"

#include <bit>
#include <charconv>

namespace voidlark {
namespace {

/// Bright enough to be read on the game's dark panels.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"},  {"black", "#000000"},  {"grey", "#9fb2e0"}, {"red", "#ff5a5a"},  {"green", "#6dff8e"},
    {"yellow", "#ffe680"}, {"orange", "#ff9d1f"}, {"blue", "#5a9bff"}, {"cyan", "#35e0ff"}, {"magenta", "#ff6bf0"}};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, digits] : kNamedColors) {
    if (name == text) text = digits;
  }
  // A name has become its digits by now, so both forms share this check.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
  // Six digits mean opaque: #ffe680 becomes 0xffe680ff, and the last channel reads 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

bool RichTextReader::Apply(std::string_view tag) {
  constexpr std::string_view kColor = "color=", kSize = "size=";
  if (tag == "b" || tag == "/b") {
    // Stops at zero, so a stray closing tag does not cancel a later opening one.
    bold_ = std::max(0, bold_ + (tag == "b" ? 1 : -1));
  } else if (tag == "i" || tag == "/i") {
    italic_ = std::max(0, italic_ + (tag == "i" ? 1 : -1));
  } else if (tag.starts_with(kColor)) {
    // An unreadable colour is pushed as an empty entry, so that its closing tag does not pop an
    // outer colour.
    colors_.push_back(ParseColor(tag.substr(kColor.size())));
  } else if (tag == "/color") {
    if (!colors_.empty()) colors_.pop_back();
  } else if (tag.starts_with(kSize)) {
    int size = 0;
    if (std::from_chars(tag.begin() + kSize.size(), tag.end(), size).ptr != tag.end() || size <= 0) return false;
    sizes_.push_back(static_cast<float>(size));
  } else if (tag == "/size") {
    if (!sizes_.empty()) sizes_.pop_back();
  } else {
    return false;
  }
  return true;
}

bool RichTextReader::Next() {
  while (rich_ && rest_.starts_with('<')) {
    const size_t end = rest_.find('>');
    // An unknown or unclosed tag stays in the text, and its bracket is read as a character.
    if (end == rest_.npos || !Apply(rest_.substr(1, end - 1))) break;
    rest_.remove_prefix(end + 1);
  }
  if (rest_.empty()) return false;

  const auto lead = static_cast<unsigned char>(rest_[0]);
  const size_t announced = std::countl_one(lead);
  size_t length = 1;
  // The mask drops the length bits of the lead byte. For E2 82 AC, three bytes are announced, 2 is
  // kept, and the loop builds 0x20AC.
  code_ = lead & (0x7f >> announced);
  while (length < announced && length < rest_.size() && (rest_[length] & 0xc0) == 0x80) {
    code_ = code_ << 6 | (rest_[length++] & 0x3f);
  }
  if (announced == 1 || announced > 4 || length < announced) code_ = U'?';
  bytes_ = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return true;
}

}  // namespace voidlark
