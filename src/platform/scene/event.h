#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/ref.h"

namespace voidlark {

/// A multicast event. It dispatches over a snapshot of its subscribers and drops each with its owner.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Ref<Entity> owner, Handler handler) { Editable().push_back({owner, std::move(handler)}); }

  /// `changed.Subscribe(this, &Hud::Redraw)`
  template <class T, class Base, class... Params>
  void Subscribe(T* owner, void (Base::*method)(Params...)) {
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Removes every subscription of that owner.
  void Unsubscribe(Ref<Entity> owner) {
    if (subscribers_) std::erase_if(Editable(), [&](const Subscriber& s) { return s.owner == owner; });
  }

  void Clear() { subscribers_.reset(); }

  void operator()(Args... args) const {
    if (const auto snapshot = subscribers_) {
      for (const Subscriber& subscriber : *snapshot) {
        if (subscriber.owner) subscriber.handler(args...);
      }
    }
  }

 private:
  struct Subscriber {
    Ref<Entity> owner;
    Handler handler;
  };
  using List = std::vector<Subscriber>;

  /// Copy on write: a dispatch in progress keeps the list that it began with.
  List& Editable() {
    if (!subscribers_) subscribers_ = std::make_shared<List>();
    if (subscribers_.use_count() > 1) subscribers_ = std::make_shared<List>(*subscribers_);
    std::erase_if(*subscribers_, [](const Subscriber& s) { return !s.owner; });
    return *subscribers_;
  }

  std::shared_ptr<List> subscribers_;
};

}  // namespace voidlark
