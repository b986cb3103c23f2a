#pragma once

#include <vector>

#include "platform/content/bindings.h"
#include "platform/scene/component.h"

namespace voidlark {

class PatternShot;

/// An emitter: it starts its shots in order. By itself it never begins before the next frame, so whoever creates or
/// activates it can still change it and its shots.
class PatternShotController : public Component {
 public:
  struct ShotInfo {
    static void Describe(Type<ShotInfo>& type);

    Ref<PatternShot> shot;
    /// Seconds from this shot's start to the next one's.
    float afterDelay = 0;
  };

  static void Describe(Type<PatternShotController>& type);

  /// Left empty in content, it is every shot on and below this object, `betweenShots` apart.
  std::vector<ShotInfo> shotList;
  float betweenShots = 0;
  bool startOnEnable = true;
  float startOnEnableDelay = 0;
  /// How often the list is played; 0 is for ever. A pass waits for the shots of the one before.
  int passes = 1;
  /// The last bullet of the last pass is out.
  AuthoredEvent<> onFinished;

  /// Ignored while it is running.
  void StartShotRoutine();

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override { running_.Stop(); }
  Routine StartAfterDelay();
  Routine Play();

  RoutineHandle running_;
};

}  // namespace voidlark
