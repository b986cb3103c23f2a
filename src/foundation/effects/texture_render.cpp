/*
 * Connects a camera to interface images through one shared render texture. Waking builds the
 * texture, and a timer then switches the images on; authored events can show or hide them too.
 */
#include "foundation/effects/texture_render.h"

#include "platform/render/camera.h"
#include "platform/ui/image.h"

namespace voidlark {

void textureRender::Describe(Type<textureRender>& type) {
  type.Field("renderCamera", &textureRender::renderCamera).Required();
  type.Field("useRenderTextures", &textureRender::useRenderTextures);
  type.Field("textSize", &textureRender::textSize);
  type.Field("fixCamAspect", &textureRender::fixCamAspect);
  type.Method("enableImg", &textureRender::enableImg);
  type.Method("disableImg", &textureRender::disableImg);
}

void textureRender::CreateTexture() {
  constexpr float kAuthoredWidth = 720;
  instance = this;
  // 0 means not saved yet. Only the first call records the camera's size, so that later calls
  // scale the original and not an already scaled value.
  if (saveCamFov == 0) {
    saveCamFov = renderCamera->size;
    Log::Info("saveCamFov: {}", saveCamFov);
  }
  // A canvas 1080 wide turns a size of 5 into 7.5.
  if (fixCamAspect) renderCamera->size = saveCamFov * kCanvasWidth / kAuthoredWidth;
  Log::Info("Width: {} {}", kCanvasWidth, renderCamera->size);

  const auto texture = std::make_shared<RenderTexture>(textSize, textSize);
  renderCamera->SetTarget(texture);
  for (const Ref<RawImage>& image : useRenderTextures) {
    // Empty entries in the authored list are skipped here and in `ShowImages`.
    if (!image) continue;
    image->texture = texture;
    image->color.a = 1;
  }
  Invoke(&textureRender::enableImg, 0.5f);
}

void textureRender::ShowImages(bool shown) {
  for (const Ref<RawImage>& image : useRenderTextures) {
    if (image) image->object().SetActive(shown);
  }
}

// A canvas width of 1024 gives a size of 5, and 2048 gives 10.
void textRenderSetupCamera::Start() { GetComponent<Camera>()->size = kCanvasWidth / 1024 * 5; }

}  // namespace voidlark
