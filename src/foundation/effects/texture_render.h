// Previews: a camera's picture, shown on the interface.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

class Camera;
class RawImage;

/// Has a camera draw into a square texture, and shows that on some images.
class textureRender : public Component {
 public:
  /// The one created last.
  static inline Ref<textureRender> instance;

  static void Describe(Type<textureRender>& type);

  Ref<Camera> renderCamera;
  std::vector<Ref<RawImage>> useRenderTextures;
  /// Pixels a side.
  int textSize = 1024;
  /// Scales the camera's view with the screen's width.
  bool fixCamAspect = false;

  /// Makes the texture anew; the images appear half a second later.
  void CreateTexture();
  void enableImg() { ShowImages(true); }
  void disableImg() { ShowImages(false); }

 private:
  void Awake() override { CreateTexture(); }
  void ShowImages(bool shown);

  float saveCamFov = 0;
};

/// Sizes its object's camera by the screen's width.
class textRenderSetupCamera : public Component {
  void Start() override;
};

}  // namespace voidlark
