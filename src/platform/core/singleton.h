#pragma once

#include <stdexcept>

namespace voidlark {

/// Base of the systems that the `Engine` owns one of. `Get` reaches it for as long as it lives.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static bool Exists() { return current_ != nullptr; }
  static T& Get() {
    if (!current_) [[unlikely]]
      throw std::logic_error("the engine is not running");
    return static_cast<T&>(*current_);
  }

 protected:
  Singleton() { current_ = this; }
  ~Singleton() { current_ = nullptr; }

 private:
  static inline Singleton* current_ = nullptr;
};

}  // namespace voidlark
