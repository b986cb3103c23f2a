#include "platform/scene/guarded.h"

#include "platform/scene/component.h"

namespace voidlark {

std::vector<std::string>& CaughtExceptions() {
  static std::vector<std::string> reports;
  return reports;
}

void ReportCaught(const Component* component, const char* step, const std::exception& error) {
  // A failure that repeats every frame must fill neither the memory nor the log.
  constexpr size_t kMostReports = 200;
  if (CaughtExceptions().size() >= kMostReports) return;
  const std::string where =
      component ? fmt::format("{} of {} on {}", step, component->type().name, component->object().path()) : step;
  CaughtExceptions().push_back(fmt::format("{}: {}", where, error.what()));
  Log::Fault("{}", CaughtExceptions().back());
}

}  // namespace voidlark
