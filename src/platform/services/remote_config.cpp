#include "platform/services/remote_config.h"

#include "platform/content/codec.h"
#include "platform/services/answer_later.h"

namespace voidlark {

RemoteValue RemoteValue::FromContent(const Value& value) {
  const std::string text = Reader().Read<std::string>(value);
  if (text == "true" || text == "false") return {text == "true"};
  // The game reads each as an int, so a larger or a fractional one would come out as some other number.
  return {Reader().Read<int>(value)};
}

Pending<bool> LocalRemoteConfig::FetchAndActivate() {
  return AnswerLater(!std::exchange(active_, true) && !published_.empty());
}

RemoteValue LocalRemoteConfig::Get(std::string_view key) const {
  const std::string name(key);
  if (const auto found = published_.find(name); active_ && found != published_.end()) return found->second;
  const auto found = defaults_.find(name);
  return found != defaults_.end() ? found->second : RemoteValue();
}

}  // namespace voidlark
