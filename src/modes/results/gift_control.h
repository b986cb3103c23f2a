#pragma once

#include <vector>

#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Image;

/// Stands between a defeat and its replay: now and then it offers a booster for watching a video.
class giftControl : public Component {
 public:
  static void Describe(Type<giftControl>& type);

  /// An offer is made on a roll of 0..99 that is at most this.
  int probability = 50;
  /// Extra life, bomb, shield, fire power.
  std::vector<Picture> boosterIcons;
  Ref<Image> boosterRawImage;
  Ref<SceneObject> visibilityObject;

  /// The video has been watched.
  void showAD();
  void replay();

 private:
  void Start() override;
  void waitedReplay() { replay(); }

  /// The booster on offer.
  int rnd = 0;
  bool granted_ = false;
};

}  // namespace voidlark
