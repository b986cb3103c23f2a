/*
 * Turns each event or user property into one JSON line stamped with the UTC time, and appends it
 * to a file whose size is tracked in memory.
 */
#include "platform/services/analytics_service.h"

#include <nlohmann/json.hpp>

#include "platform/core/date_time.h"

namespace voidlark {
namespace {

using Json = nlohmann::ordered_json;

std::string StampedLine(Json record) {
  record["time"] = DateTime::UtcNow().ToIso();
  // The replace handler swaps out invalid UTF-8, which would otherwise make `dump` throw.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file, size_t max_bytes)
    : file_(std::move(file)), max_bytes_(max_bytes) {
  std::error_code absent;
  const size_t size = std::filesystem::file_size(file_, absent);
  // Lines from earlier launches count towards the limit.
  bytes_ = absent ? 0 : size;
}

void LocalAnalytics::Send(std::string_view event, const EventParameters& parameters) {
  sent_.emplace(event);
  Json record{{"event", event}};
  for (const auto& [name, value] : parameters) record["parameters"][name] = value;
  Append(StampedLine(std::move(record)));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  Append(StampedLine({{"property", name}, {"value", value}}));
}

void LocalAnalytics::Append(const std::string& line) {
  // Checked before writing, so with a limit of 1000 and 980 bytes written, a 20-byte line still
  // fits and a 21-byte one starts a new file.
  if (bytes_ + line.size() > max_bytes_) {
    stream_.close();
    std::error_code failure;
    std::filesystem::rename(file_, file_.string() + ".old", failure);
    stream_.open(file_, std::ios::trunc);
    bytes_ = 0;
  }
  if (!stream_.is_open()) stream_.open(file_, std::ios::app);
  stream_ << line << std::flush;
  bytes_ += line.size();
}

}  // namespace voidlark
