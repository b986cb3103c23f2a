/*
 * Tracks the enabled renderers in one shared chain, which they join and leave as they are switched
 * on and off, and tests their bounds against the main camera.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"

namespace voidlark {
namespace {

Chain<Renderer> shown;
uint64_t renderers_made = 0;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
  type.Field("color", &Renderer::color);
  type.Field("additive", &Renderer::additive);
  type.Field("order", &Renderer::order);
}

Renderer::Renderer() : serial_(++renderers_made) {}
// Leaves the chain here too, so that a renderer destroyed while enabled is not left linked in it.
Renderer::~Renderer() { link_.Leave(); }

const Chain<Renderer>& Renderer::Shown() { return shown; }
void Renderer::OnEnable() { shown.Append(link_, *this); }
void Renderer::OnDisable() { link_.Leave(); }

bool Renderer::visible() const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !active_and_enabled()) return false;
  const Pose pose = object().pose();
  return camera->Reaches(object().layer(), pose.position.z) && camera->view().Overlaps(BoundsAt(pose));
}

Rect Renderer::BoundsOf(const Pose& pose, Vec2 size) {
  // A box of 4 by 2 with axis (0, 1), a quarter turn, becomes 2 by 4. The absolute values keep
  // mirrored scales from giving negative sides.
  const Vec2 scaled = glm::abs(size * pose.scale), axis = glm::abs(pose.axis);
  return Rect::Around(pose.position, {scaled.x * axis.x + scaled.y * axis.y, scaled.x * axis.y + scaled.y * axis.x});
}

}  // namespace voidlark
