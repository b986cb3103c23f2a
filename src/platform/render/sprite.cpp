/*
 * Draws a picture centred on its object and lays a fading white silhouette over it after a hit. A
 * flash stores its start and strength, and drawing derives the fade from the clock, so nothing has
 * to be updated between frames.
 */
#include "platform/render/sprite.h"

#include "platform/render/view.h"

namespace voidlark {
namespace {

constexpr float kFlashSeconds = 0.09f;
constexpr float kFlashStrength = 0.85f;
/// Under steady fire a sprite flickers at this pace instead of staying white.
constexpr float kFlashIntervalSeconds = 0.13f;

}  // namespace

void Sprite::Describe(Type<Sprite>& type) {
  type.Extends<Renderer>();
  type.Field("image", &Sprite::image);
  type.Field("flip_x", &Sprite::flip_x);
  type.Field("flip_y", &Sprite::flip_y);
  type.Field("size", &Sprite::size);
  type.Method("Flash", &Sprite::Flash);
}

void Sprite::FlashBy(float strength) {
  flash_strength_ = kFlashStrength * strength;
  const double now = Time::precise_unscaled_now();
  // A flash lasts 0.09 seconds but can restart only after 0.13, which leaves a gap of 0.04 under
  // constant hits. The new strength applies even when the start is kept.
  if (now - flashed_at_ >= kFlashIntervalSeconds) flashed_at_ = now;
}

void Sprite::FlashAll(const SceneObject& object, float strength) {
  for (const auto& component : object.components()) {
    if (Sprite* sprite = ComponentCast<Sprite>(*component); sprite && !sprite->additive) sprite->FlashBy(strength);
  }
  for (const auto& child : object.child_list()) {
    // Tests the child's own switch, so an inactive child hides its whole branch from the flash.
    if (child->active_self()) FlashAll(*child, strength);
  }
}

Vec2 Sprite::drawn_size() const {
  const Vec2 own = image.size() / kPixelsPerUnit;
  return {size.x != 0 ? size.x : own.x, size.y != 0 ? size.y : own.y};
}

void Sprite::Draw(Painter& painter, const Pose& pose) const {
  Pose flipped = pose;
  // The box is centred on the origin, so a negative scale mirrors it in place.
  flipped.scale *= Vec2(flip_x ? -1 : 1, flip_y ? -1 : 1);
  painter.SetPose(flipped);

  const Rect box = Rect::Around({}, drawn_size());
  painter.DrawSliced(image, box, color, 1 / kPixelsPerUnit);

  // Falls from 1 to 0: after 0.045 seconds it is 0.5, which at full strength gives an alpha of
  // 0.425 before the sprite's own.
  const float flash = 1 - static_cast<float>(Time::precise_unscaled_now() - flashed_at_) / kFlashSeconds;
  if (flash > 0 && flash <= 1) painter.DrawSilhouette(image, box, Color().WithAlpha(flash_strength_ * flash * color.a));
}

}  // namespace voidlark
