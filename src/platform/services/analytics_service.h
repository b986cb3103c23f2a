#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace voidlark {

/// Names and values, in order.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// Where the game reports what players do. Nothing comes back, not even a failure.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void Send(std::string_view event, const EventParameters& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// Writes a line of JSON for each event to a file; nothing leaves the machine. A full file replaces its one
/// predecessor.
class LocalAnalytics final : public AnalyticsService {
 public:
  explicit LocalAnalytics(std::filesystem::path file, size_t max_bytes = 256 * 1024);

  void Send(std::string_view event, const EventParameters& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  /// Since launch.
  bool WasSent(std::string_view event) const { return sent_.contains(event); }

 private:
  void Append(const std::string& line);

  const std::filesystem::path file_;
  const size_t max_bytes_;
  std::ofstream stream_;
  size_t bytes_ = 0;
  std::set<std::string, std::less<>> sent_;
};

}  // namespace voidlark
