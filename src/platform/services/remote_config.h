#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/background.h"

namespace voidlark {

class Value;

/// A whole number or a switch; each can be read as the other.
struct RemoteValue {
  static RemoteValue FromContent(const Value& value);

  int64_t number = 0;
  bool AsBool() const { return number != 0; }
};
using RemoteValues = std::map<std::string, RemoteValue>;

/// Balance values that can change without a new release.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void SetDefaults(RemoteValues defaults) = 0;
  /// The result tells whether new values became active.
  virtual Pending<bool> FetchAndActivate() = 0;
  /// The active value, else the default, else 0. Never waits.
  virtual RemoteValue Get(std::string_view key) const = 0;
};

/// Serves the `remote` section of the settings. It needs no network, so its values are active as soon as they are asked
/// for.
class LocalRemoteConfig final : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(RemoteValues published = {}) : published_(std::move(published)) {}

  void SetDefaults(RemoteValues defaults) override { defaults_ = std::move(defaults); }
  Pending<bool> FetchAndActivate() override;
  RemoteValue Get(std::string_view key) const override;

 private:
  const RemoteValues published_;
  RemoteValues defaults_;
  bool active_ = false;
};

}  // namespace voidlark
