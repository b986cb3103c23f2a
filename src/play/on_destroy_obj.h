// One of the walls around the play area. It recycles what flies into it.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class OnDestroyObj : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;

 private:
  void Start() override;
};

}  // namespace voidlark
