#pragma once

#include "platform/scene/objects.h"

namespace voidlark {

/// A service that `SingletonManager` creates from a template, once.
class ISingleton {
 public:
  virtual SceneObject& gameObject() const = 0;
  /// Publishes this copy as the service, or destroys it if there is one already.
  virtual void InitializeInstance() = 0;

 protected:
  virtual ~ISingleton() = default;
};

/// The first copy of a persistent component becomes its `instance` and survives scene loads; any later one destroys its
/// own object. Returns whether this copy is the one that stays.
template <class T>
bool KeepFirstCopy(Ref<T>& instance, T& copy) {
  if (instance && instance.get() != &copy) {
    Destroy(copy.object());
    return false;
  }
  instance = copy;
  KeepAcrossLoads(copy.object());
  return true;
}

}  // namespace voidlark
