// Writing to a label that may be absent. It reuses the label's memory, so it may be done in every frame.
#pragma once

#include <iterator>

#include "platform/ui/text.h"

namespace voidlark {

/// `PrintTo(waveLabel, "Wave {}", wave + 1)`. No argument may be the label's own text.
template <class... Args>
void PrintTo(Ref<Text> label, fmt::format_string<Args...> format, Args&&... args) {
  if (!label) return;
  label->text.clear();
  fmt::format_to(std::back_inserter(label->text), format, std::forward<Args>(args)...);
}

inline void PrintTo(Ref<Text> label, int number) { PrintTo(label, "{}", number); }

}  // namespace voidlark
