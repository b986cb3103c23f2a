#pragma once

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

/// A button's rewarded video.
// TODO: comes with the ads. Until then there is never one to watch.
class AdRewardController : public Component {
 public:
  static void Describe(Type<AdRewardController>& type) {
    type.Field("videoEvent", &AdRewardController::videoEvent);
    type.Field("noFillEvent", &AdRewardController::noFillEvent);
    type.Method("WatchVideo", &AdRewardController::WatchVideo);
  }

  AuthoredEvent<> videoEvent, noFillEvent;

  void WatchVideo() { noFillEvent(); }
};

}  // namespace voidlark
