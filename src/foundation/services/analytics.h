// Reports what the player does. Numbers in event names have two digits: `fmt::format("buy_ship{:02}", index)`.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Analytics {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static inline std::string lastEventName;

  /// `Analytics::Log("Level_finished_1vs1", {{"Result", "win"}, {"Defeat_wave", "win"}})`
  static void Log(std::string_view eventName, const Parameters& eventParams = {});
  static void Log(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
  /// Tells what led to the event, and does not itself count as the last one.
  static void LogWithLastEvent(std::string_view eventName);
  static void SetUserProperty(std::string_view name, std::string_view value);
};

/// Sends an authored event whenever its object is shown.
class AnalyticsLogEnable : public Component {
 public:
  static void Describe(Type<AnalyticsLogEnable>& type) { type.Field("log", &AnalyticsLogEnable::log); }

  std::string log;

 private:
  void OnEnable() override {
    if (!log.empty()) Analytics::Log(log);
  }
};

}  // namespace voidlark
