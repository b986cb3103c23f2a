#pragma once

#include <fmt/format.h>

namespace voidlark::balance {

/// Prints each finding of a run, and remembers whether all were as they should be.
class Verdict {
 public:
  template <class... Figures>
  void Require(bool holds, fmt::format_string<Figures...> finding, Figures&&... figures) {
    fmt::print("{} {}\n", holds ? "ok    " : "MISSED", fmt::format(finding, std::forward<Figures>(figures)...));
    passed_ = passed_ && holds;
  }

  bool passed() const { return passed_; }

 private:
  bool passed_ = true;
};

}  // namespace voidlark::balance
