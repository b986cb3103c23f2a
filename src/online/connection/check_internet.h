#pragma once

#include <functional>

#include "platform/scene/component.h"

namespace voidlark {

/// Makes one real request when it starts, and shows an error if that fails.
class checkInternet : public Component {
 public:
  static void Describe(Type<checkInternet>& type) { type.Field("netError", &checkInternet::netError).Required(); }

  Ref<SceneObject> netError;

  static Routine checkInternetConnection(std::function<void(bool connected)> action);

 private:
  void Start() override;
};

}  // namespace voidlark
