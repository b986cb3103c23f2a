/*
 * Forwards events and user properties to the analytics service. Log also keeps the event's name in
 * a shared static, which LogWithLastEvent later sends as a parameter.
 */
#include "foundation/services/analytics.h"

#include "platform/services/services.h"

namespace voidlark {

void Analytics::Log(std::string_view eventName, const Parameters& eventParams) {
  Services::Get().analytics->Send(eventName, eventParams);
  lastEventName = eventName;
}

void Analytics::Log(std::string_view eventName, std::string_view paramName, std::string_view paramValue) {
  // Goes through the other overload, so this event becomes the last one too.
  Log(eventName, {{std::string(paramName), std::string(paramValue)}});
}

void Analytics::LogWithLastEvent(std::string_view eventName) {
  Services::Get().analytics->Send(eventName, {{"last_event", lastEventName}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Services::Get().analytics->SetUserProperty(name, value);
}

}  // namespace voidlark
