/*
 * Animates and varies sprites from authored settings. Two of the components step through a list on
 * a repeating timer, with a running index that wraps by remainder. The flicker remembers the look
 * it starts with and offsets from that. The bullet's look is rolled at each enabling, not once, so
 * an object that is switched on again looks new.
 */
#include "foundation/effects/sprite_effects.h"

#include "foundation/index_check.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"

namespace voidlark {

void SpriteAnimation::Describe(Type<SpriteAnimation>& type) {
  type.Field("frames", &SpriteAnimation::frames);
  type.Field("fps", &SpriteAnimation::fps);
}

void SpriteAnimation::Start() {
  // Without frames no timer starts, which keeps `NextFrame` from taking a remainder by zero.
  if (!CheckIndex(frames, 0, "frames")) return;
  NextFrame();
  InvokeRepeating(&SpriteAnimation::NextFrame, 1 / fps, 1 / fps);
}

// With three frames, the indexes 0, 1, 2, 3 show pictures 0, 1, 2, 0.
void SpriteAnimation::NextFrame() { GetComponent<Sprite>()->image = frames[frameIndex++ % frames.size()]; }

void randomPos::Describe(Type<randomPos>& type) {
  type.Field("updateStep", &randomPos::updateStep);
  type.Field("xOffset", &randomPos::xOffset);
  type.Field("yOffset", &randomPos::yOffset);
  type.Field("alphaOffset", &randomPos::alphaOffset);
}

void randomPos::Start() {
  sprite_ = GetComponent<Sprite>();
  rest_position_ = object().local_position();
  rest_color_ = sprite_->color;
}

void randomPos::LateUpdate() {
  // A step of 0 or less counts as 1, a change in every frame; 2 changes on even frames only.
  if (Time::frame() % std::max(updateStep, 1) != 0) return;
  const Vec3 offset{Random::Range(-xOffset, xOffset), Random::Range(-yOffset, yOffset), 0};
  // Offsetting from the rest position, not the current one, keeps the jitter from drifting away.
  object().SetLocalPosition(rest_position_ + offset);
  // One amount shifts all four channels: -0.2 turns (1, 0.5, 0.1, 1) into (0.8, 0.3, 0, 0.8).
  const float glow = Random::Range(-alphaOffset, alphaOffset);
  const auto [r, g, b, a] = rest_color_;
  sprite_->color = {Clamp01(r + glow), Clamp01(g + glow), Clamp01(b + glow), Clamp01(a + glow)};
}

void ScaleData::Describe(Type<ScaleData>& type) {
  type.Field("min", &ScaleData::min);
  type.Field("max", &ScaleData::max);
}

void RandomBulletSetting::Describe(Type<RandomBulletSetting>& type) {
  type.Field("sprite", &RandomBulletSetting::sprite);
  type.Field("color", &RandomBulletSetting::color);
  type.Field("oneTimeScale", &RandomBulletSetting::oneTimeScale);
  type.Field("animationScale", &RandomBulletSetting::animationScale);
  type.Field("colorAnimation", &RandomBulletSetting::colorAnimation);
  type.Field("sprites", &RandomBulletSetting::sprites);
  type.Field("colors", &RandomBulletSetting::colors);
  type.Field("animColors", &RandomBulletSetting::animColors);
  type.Field("scaleValue", &RandomBulletSetting::scaleValue);
  type.Field("speedUp", &RandomBulletSetting::speedUp);
  type.Field("scaleMultiply", &RandomBulletSetting::scaleMultiply);
  type.Field("fps", &RandomBulletSetting::fps);
}

void RandomBulletSetting::OnEnable() {
  sr = GetComponent<Sprite>();
  if (sprite && CheckIndex(sprites, 0, "sprites")) sr->image = Random::Pick(sprites);
  if (color && CheckIndex(colors, 0, "colors")) sr->color = Random::Pick(colors);
  if (oneTimeScale) object().SetLocalScale(Random::Range(scaleValue.min, scaleValue.max));
  if (colorAnimation) {
    // Each enabling begins the cycle at its first colour, which replaces a random one picked
    // above. `OnDisable` cancels the timer, so timers do not pile up.
    frameIndex = 0;
    NextFrame();
    InvokeRepeating(&RandomBulletSetting::NextFrame, 1 / fps, 1 / fps);
  }
}

void RandomBulletSetting::NextFrame() {
  if (!animColors.empty()) sr->color = animColors[frameIndex++ % animColors.size()];
}

void RandomBulletSetting::Update() {
  // Growth is linear: `speedUp` 2 with `scaleMultiply` (0.5, 0) adds 1 to the width each second
  // and leaves the height.
  if (animationScale) object().SetLocalScale(object().local_scale() + Time::delta() * speedUp * scaleMultiply);
}

}  // namespace voidlark
