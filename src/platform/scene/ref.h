#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace voidlark {

/// Thrown when an empty `Ref` is used. The frame loop catches it, logs it and goes on.
class EmptyRefError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

/// Names an entity for good: the slot's generation moves on when the entity is destroyed.
struct Ticket {
  uint32_t slot = 0;
  uint32_t generation = 0;

  bool valid() const { return generations[slot] == generation; }

  /// Slot 0 stands for "nothing" and never matches. The table lasts as long as the process, as statics do.
  static constinit const uint32_t* generations;
};

[[noreturn]] void ThrowEmptyRef(const char* signature);

}  // namespace detail

/// What a `Ref` can point at: a scene object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  /// Its memory lasts to the end of the frame, so code that destroyed its own object can still finish.
  bool destroyed() const { return !ticket_.valid(); }

 protected:
  Entity();

 private:
  template <class T>
  friend class Ref;
  friend class World;

  void Expire();

  detail::Ticket ticket_;
  bool dying_ = false;
};

/// A weak handle to an object, a component or an interface of one. It is empty once its target is destroyed, but not
/// while the target is merely inactive or pooled. Holding, testing and passing one needs only a forward declaration.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U* target) : target_(target) {
    if constexpr (std::is_base_of_v<Entity, U>) {
      if (target) ticket_ = static_cast<const Entity*>(target)->ticket_;
    } else if (auto* entity = dynamic_cast<const Entity*>(target)) {
      ticket_ = entity->ticket_;
    }
  }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.get()), ticket_(other.ticket_) {}

  explicit operator bool() const { return ticket_.valid(); }

  /// Null when empty. Never keep the pointer beyond the current call.
  T* get() const { return ticket_.valid() ? target_ : nullptr; }

  T* operator->() const {
    if (!ticket_.valid()) [[unlikely]]
      detail::ThrowEmptyRef(__PRETTY_FUNCTION__);
    return target_;
  }
  T& operator*() const { return *operator->(); }

  /// The same target as another type, or empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

 private:
  template <class U>
  friend class Ref;

  T* target_ = nullptr;
  detail::Ticket ticket_;
};

}  // namespace voidlark
