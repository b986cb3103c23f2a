// What covers the game between two scenes: the template `screens/loading`.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Image;
class Text;

/// Marks the root of a loading screen, so that a load that fails can take it down.
class LoadingScreen : public Component {};

/// The loading ring, which eases toward the progress that a loader publishes.
class CircleSlider : public Component {
 public:
  /// The progress of the load, 0..1.
  static inline float time = 0;

  static void Describe(Type<CircleSlider>& type);

  Ref<Text> progress;

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void stopSoundFX();

  Ref<Image> image;
  /// The progress shown.
  float timeCnt = 0;
};

}  // namespace voidlark
