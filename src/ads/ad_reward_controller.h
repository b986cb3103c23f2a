#pragma once

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

/// A button's rewarded video. It stops waiting when it is disabled, so keep it outside whatever the tap hides.
class AdRewardController : public Component {
 public:
  static void Describe(Type<AdRewardController>& type);

  /// The video has both closed and paid; there was none to show.
  AuthoredEvent<> videoEvent, noFillEvent;

  void WatchVideo();

 private:
  void OnDisable() override;
  void OnVideoClosed();
  void OnRewardEarned(int amount);
  void TryCallVideoEvent();

  bool videoClosed = false, rewardEarned = false;
};

/// Shows one of two objects, by whether there is a video to watch at the moment when it wakes.
class canShowRewarded : public Component {
 public:
  static void Describe(Type<canShowRewarded>& type);

  Ref<SceneObject> activeRew, inActiveRew;

 private:
  void Awake() override;
};

}  // namespace voidlark
