/*
 * Keeps the chain of enabled cameras and converts points between the world and the surface that a
 * camera draws on. Both conversions use the current view, so a point converted before the camera
 * moves is out of date afterwards.
 */
#include "platform/render/camera.h"

namespace voidlark {
namespace {

Chain<Camera> running;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Field("size", &Camera::size);
  type.Field("far_plane", &Camera::far_plane);
  type.Field("layers", &Camera::layers);
  type.Field("depth", &Camera::depth);
  type.Field("background", &Camera::background);
  type.Field("texture_size", &Camera::texture_size);
}

Camera::~Camera() { link_.Leave(); }

const Chain<Camera>& Camera::Running() { return running; }
void Camera::OnEnable() { running.Append(link_, *this); }
void Camera::OnDisable() { link_.Leave(); }

Ref<Camera> Camera::Main() {
  Camera* main = nullptr;
  for (Camera& camera : running) {
    // Of equal depths, the first in the chain wins.
    if (!camera.target() && (!main || camera.depth < main->depth)) main = &camera;
  }
  return main;
}

const std::shared_ptr<RenderTexture>& Camera::target() const {
  // Made on demand, since an image may ask for it before this camera wakes.
  if (!target_ && texture_size.x > 0) {
    target_ = std::make_shared<RenderTexture>(RoundToInt(texture_size.x), RoundToInt(texture_size.y));
  }
  return target_;
}

void Camera::SetTarget(std::shared_ptr<RenderTexture> target) {
  // The size must follow the target: if it stayed above 0, `target` would make a new texture after
  // a null one was set.
  texture_size = target ? target->size() : Vec2(0);
  target_ = std::move(target);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Rect box = view();
  // World y goes up and screen y down. In a view from -5 to 5 on 100 by 100 pixels, (0, 5) lands
  // at (50, 0).
  return Vec2(point.x - box.min.x, box.max.y - point.y) / box.size() * surface_size();
}

Vec2 Camera::ScreenToWorld(Vec2 point) const {
  const Rect box = view();
  const Vec2 inset = point / surface_size() * box.size();
  return {box.min.x + inset.x, box.max.y - inset.y};
}

}  // namespace voidlark
