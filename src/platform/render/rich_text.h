#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace voidlark {

/// Walks through UTF-8 text one character at a time, acting on the tags between them.
class RichTextReader {
 public:
  /// Unless it is `rich`, tags are characters like any other.
  RichTextReader(std::string_view text, bool rich) : rest_(text), rich_(rich) {}

  /// Moves to the next character; false at the end.
  bool Next();

  /// A question mark for bytes that are not UTF-8.
  char32_t code() const { return code_; }
  std::string_view bytes() const { return bytes_; }
  bool bold() const { return bold_ > 0; }
  bool italic() const { return italic_ > 0; }
  std::optional<float> size() const { return sizes_.empty() ? std::nullopt : std::optional(sizes_.back()); }
  std::optional<Color> color() const { return colors_.empty() ? std::nullopt : colors_.back(); }

 private:
  /// False if it is no tag of ours.
  bool Apply(std::string_view tag);

  std::string_view rest_, bytes_;
  bool rich_;
  char32_t code_ = 0;
  int bold_ = 0, italic_ = 0;
  std::vector<float> sizes_;
  std::vector<std::optional<Color>> colors_;
};

}  // namespace voidlark
