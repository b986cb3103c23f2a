#pragma once

#include <span>
#include <vector>

#include "platform/content/type.h"
#include "platform/scene/event.h"

namespace voidlark {

/// Ordered calls written in content, one string or a list of them:
///
///     //Shop shop.openBox(2)      a method of a component on the object at that path
///     Beacon.Warn()               on the nearest component of that class
///     ./Lamp SetActive(false)     SetActive and Destroy work on any object, SetEnabled on any component
///     any setup.showShop()        on the first active component of that class, wherever it is at that moment
///     Options.SetMusic            without brackets, the event's own value is the argument
///
/// A call whose target is gone is skipped.
class Calls {
 public:
  static Calls FromContent(const Value& value, const Reader& reader);
  void RemapRefs(const CopyMap& map);

  bool empty() const { return calls_.empty(); }
  void Run(std::span<const Argument> event_values = {}) const;

 private:
  struct Call {
    Ref<Component> target;
    const TypeInfo* any_of = nullptr;
    const MethodInfo* method = nullptr;
    std::vector<Argument> arguments;
    bool passes_event_values = false;
  };
  static Call Parse(const Value& value, const Reader& reader);

  std::vector<Call> calls_;
};

/// An event that content binds calls to, such as a button's click. Listeners added at run time follow those calls and
/// are not copied with the object.
template <class... Args>
class AuthoredEvent : public Event<Args...> {
 public:
  static AuthoredEvent FromContent(const Value& value, const Reader& reader) {
    AuthoredEvent event;
    event.calls_ = Calls::FromContent(value, reader);
    return event;
  }
  void RemapRefs(const CopyMap& map) {
    calls_.RemapRefs(map);
    this->Clear();
  }

  void operator()(Args... args) const {
    const std::array<Argument, sizeof...(Args)> values{Argument(args)...};
    calls_.Run(values);
    Event<Args...>::operator()(args...);
  }

 private:
  Calls calls_;
};

}  // namespace voidlark
