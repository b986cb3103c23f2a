/*
 * Fits interface parts to the shape of the canvas or to other objects. One class picks among whole
 * layouts, one computes a stretch from the aspect and can glide towards it, and one keeps a box
 * between two heights. The first two keep the original position, one to use it on ordinary screens
 * and the other to restore it when disabled.
 */
#include "foundation/effects/layout_helpers.h"

#include "platform/render/view.h"
#include "platform/ui/ui_rect.h"

namespace voidlark {

void GuiTransformer::Transformation::Describe(Type<Transformation>& type) {
  type.Field("position", &Transformation::position);
  type.Field("scale", &Transformation::scale);
}

void GuiTransformer::Describe(Type<GuiTransformer>& type) {
  type.Field("android", &GuiTransformer::android);
  type.Field("useTall", &GuiTransformer::useTall);
  type.Field("useWide", &GuiTransformer::useWide);
  type.Field("tallSetup", &GuiTransformer::tallSetup);
  type.Field("wideSetup", &GuiTransformer::wideSetup);
}

float GuiTransformer::Aspect() { return kCanvasWidth / kCanvasHeight; }

void GuiTransformer::Awake() {
  if (!android) SetEnabled(false);
}

void GuiTransformer::Start() {
  // Must come before `Resize`, which overwrites the authored place and scale that ordinary screens
  // keep.
  originalSetup = {object().local_position(), object().local_scale()};
  Resize();
}

const GuiTransformer::Transformation& GuiTransformer::SetupFor(float aspect) const {
  // The limit is about 0.474, so 9:20 (0.45) is tall, 9:16 (0.5625) keeps the original setup and
  // 3:4 (0.75) just counts as wide.
  if (useTall && aspect <= TallAspectThreshold) return tallSetup;
  if (useWide && aspect >= WideAspectThreshold) return wideSetup;
  return originalSetup;
}

void GuiTransformer::Resize(const Transformation& layout) {
  object().SetLocalPosition(layout.position);
  object().SetLocalScale(layout.scale);
}

void shipSelectorSnapPosition::Describe(Type<shipSelectorSnapPosition>& type) {
  type.Field("multiply", &shipSelectorSnapPosition::multiply);
  type.Field("scalledHeight", &shipSelectorSnapPosition::scalledHeight);
  type.Field("isScaleHeight", &shipSelectorSnapPosition::isScaleHeight);
  type.Field("isAnimated", &shipSelectorSnapPosition::isAnimated);
  type.Field("animSpeed", &shipSelectorSnapPosition::animSpeed);
  type.Method("snapPosition", &shipSelectorSnapPosition::snapPosition);
}

void shipSelectorSnapPosition::snapPosition() {
  constexpr float kAuthoredAspect = 0.5630573f;
  // At the authored aspect this is 1. On a narrower canvas of 0.5 the quotient is about 1.126, and
  // 0.126 times 1.75 gives a stretch of about 1.22.
  const float stretch = 1 + (kAuthoredAspect / GuiTransformer::Aspect() - 1) * 1.75f;
  // `OnDisable` puts this position back, so the next enabling does not stretch an already
  // stretched one.
  savePos = object().local_position();
  target_position_ = savePos * Vec2(1, stretch * multiply);
  target_size_ = GetComponent<UiRect>()->size * Vec2(1, stretch * scalledHeight);
  // A share of 1 goes the whole way at once.
  if (!isAnimated) Approach(1);
}

void shipSelectorSnapPosition::Update() {
  // The share is taken of the way that is left, so the motion slows down near its end. With a
  // speed of 5 and a frame of 0.02 seconds, each frame covers a tenth of the rest.
  if (isAnimated) Approach(Time::delta() * animSpeed);
}

void shipSelectorSnapPosition::Approach(float share) {
  object().SetLocalPosition(Lerp(Vec2(object().local_position()), target_position_, share));
  if (!isScaleHeight) return;
  Vec2& size = GetComponent<UiRect>()->size;
  size = Lerp(size, target_size_, share);
}

void scale2Pos::Describe(Type<scale2Pos>& type) {
  type.Field("middleUIObject", &scale2Pos::middleUIObject).Required();
  type.Field("pos1", &scale2Pos::pos1).Required();
  type.Field("pos2", &scale2Pos::pos2).Required();
}

void scale2Pos::Start() {
  constexpr float kIntervalSeconds = 0.03f;
  // Done once right away, so the box fits before the first interval is over. The repeats follow
  // the two objects as they move.
  Stretch();
  InvokeRepeating(&scale2Pos::Stretch, kIntervalSeconds, kIntervalSeconds);
}

void scale2Pos::Stretch() {
  // Starts from the present edges so that left and right stay as they are.
  Rect edges = middleUIObject->offsets();
  edges.max.y = pos1->local_position().y;
  edges.min.y = pos2->local_position().y;
  middleUIObject->SetOffsets(edges);
}

}  // namespace voidlark
