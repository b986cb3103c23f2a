// What keeps objects alive from one scene to the next.
#pragma once

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

/// Objects with this tag are removed on the way back to the menu, which brings its own.
inline constexpr std::string_view kDontDestroyTag = "dontDestroy";

/// The service in `instance`, made on an object of its own that survives scene loads if there is none yet.
template <class T>
T& EnsureInstance(Ref<T>& instance, std::string_view object_name) {
  if (!instance) {
    const Ref<SceneObject> object = SceneObject::Create(object_name);
    KeepAcrossLoads(*object);
    instance = object->AddComponent<T>();
  }
  return *instance;
}

/// Keeps its object across scene loads, whether or not an earlier copy exists.
class dontDestroy : public Component {
 public:
  static void Describe(Type<dontDestroy>& type) { type.Method("setDondtDestroy", &dontDestroy::setDondtDestroy); }

  static void setDondtDestroy(Ref<SceneObject> object) { KeepAcrossLoads(*object); }

 private:
  void Start() override { setDondtDestroy(object()); }
};

/// Runs authored calls when its object starts, usually to keep objects that are not active yet.
class initDontDestroy : public Component {
 public:
  static void Describe(Type<initDontDestroy>& type) { type.Field("Init", &initDontDestroy::Init); }

  AuthoredEvent<> Init;

 private:
  void Start() override { Init(); }
};

}  // namespace voidlark
