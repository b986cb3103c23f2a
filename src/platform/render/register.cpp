/*
 * Enters the camera and the other component types of rendering into the registry in a single call;
 * a type left out of the list is not added here.
 */
#include "platform/render/register.h"

#include "platform/content/registry.h"
#include "platform/render/camera.h"
#include "platform/render/lines.h"
#include "platform/render/particles.h"
#include "platform/render/scrolling_texture.h"
#include "platform/render/sprite.h"
#include "platform/render/world_text.h"

namespace voidlark {

void RegisterRender(Registry& registry) {
  registry.Add<Camera, Sprite, Particles, Line, Trail, LightningBolt, ScrollingTexture, WorldText>();
}

}  // namespace voidlark
