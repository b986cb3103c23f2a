#include "platform/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdlib>

namespace voidlark {
namespace {

std::atomic<bool> switched_on = true;

spdlog::logger& Console() {
  // Never destroyed: workers may still log while the process ends.
  static spdlog::logger* const logger = [] {
    auto* made = new spdlog::logger("voidlark", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made->set_pattern("%T.%e %l: %v");
    return made;
  }();
  return *logger;
}

}  // namespace

void Log::SetEnabled(bool enabled) { switched_on = enabled; }

bool Log::enabled() {
  static const char* const setting = std::getenv("VOIDLARK_LOG");
  return setting ? std::string_view(setting) == "all" : switched_on.load();
}

void Log::Write(Level level, fmt::string_view format, fmt::format_args args) {
  if (level != Level::Fault && !enabled()) return;
  const auto severity = level == Level::Info      ? spdlog::level::info
                        : level == Level::Warning ? spdlog::level::warn
                                                  : spdlog::level::err;
  Console().log(severity, spdlog::string_view_t(fmt::vformat(format, args)));
}

}  // namespace voidlark
