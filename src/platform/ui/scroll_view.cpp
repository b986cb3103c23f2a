/*
 * Moves the content by writing one coordinate of its local position, within limits that `range`
 * works out anew from the present boxes. While a drag lasts, `Drag` places the content and
 * measures its speed. Otherwise `LateUpdate` lets `Coast` glide on with that speed and bring the
 * content back inside.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/layout.h"

namespace voidlark {
namespace {

/// The share of its speed that a glide keeps after a second.
constexpr float kGlideRetention = 0.08f;
constexpr float kStopSpeed = 12;
constexpr float kEaseRate = 14;
/// How fast a glide dies once it is past an end, and how fast the measured speed follows the finger; per second.
constexpr float kOverrunBraking = 30;
constexpr float kSpeedSmoothing = 20;
constexpr float kPixelsPerNotch = 120;
/// A pull past an end gives this much at first, and less and less further on.
constexpr float kStretchiness = 0.55f;

float Stretched(float pull, float view_length) {
  // In a view of 400, a pull of 100 gives about 48 and one of 1000 about 232; it never reaches the
  // view's length.
  return pull * kStretchiness * view_length / (view_length + std::abs(pull) * kStretchiness);
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Extends<Control>();
  type.Field("content", &ScrollView::content).Required();
  type.Field("horizontal", &ScrollView::horizontal);
  type.Field("inertia", &ScrollView::inertia);
  type.Field("elastic", &ScrollView::elastic);
  type.Field("scrolled", &ScrollView::scrolled);
  type.Method("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

float ScrollView::normalized_position() const {
  const auto [low, high] = range();
  return high > low ? (high - position()) / (high - low) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  // The range depends on the content's size, which may be out of date if the content has just been
  // filled.
  ArrangeNow(content->object());
  const auto [low, high] = range();
  MoveTo(Lerp(high, low, position));
  velocity = 0;
}

ScrollView::Range ScrollView::range() const {
  const Rect view = ParentBoxOf(content->object());
  const Rect box = content->box();
  const Vec2 origin = content->OriginWithin(view);
  // At `low` the upper edges meet, at `high` the lower ones. With no origin offset, a view from
  // -200 to 200 and content from -500 to 500 give -300 and 300. Content from -100 to 100 gives 100
  // and -100, the wrong way round, which means that it fits.
  const float low = (view.max - box.max - origin)[axis()];
  const float high = (view.min - box.min - origin)[axis()];
  if (low < high) return {low, high};
  // Content that does not fill the view rests at its left or top.
  return horizontal ? Range{high, high} : Range{low, low};
}

void ScrollView::MoveTo(float position) {
  Vec3 place = content->object().local_position();
  place[axis()] = position;
  content->object().SetLocalPosition(place);
}

void ScrollView::EaseTo(float target, float seconds) {
  const float left = (position() - target) * std::exp(-kEaseRate * seconds);
  // The exponential alone would only draw nearer, so the last half pixel is skipped.
  MoveTo(std::abs(left) < 0.5f ? target : target + left);
}

void ScrollView::Coast(float seconds) {
  if (!inertia || std::abs(velocity) < kStopSpeed) velocity = 0;
  if (velocity != 0) MoveTo(position() + velocity * seconds);
  velocity *= std::pow(kGlideRetention, seconds);

  // Checked even without a glide, since a drag may have left the content past an end.
  const float inside = range().Clamp(position());
  if (inside == position()) return;
  if (elastic) {
    velocity *= std::exp(-kOverrunBraking * seconds);
    EaseTo(inside, seconds);
  } else {
    velocity = 0;
    MoveTo(inside);
  }
}

void ScrollView::OnWheel(float notches) {
  velocity = 0;
  MoveTo(range().Clamp(position() + (horizontal ? notches : -notches) * kPixelsPerNotch));
}

void ScrollView::OnDisable() {
  dragging_ = moved_ = false;
  velocity = 0;
}

void ScrollView::LateUpdate() {
  if (!dragging_) Coast(Time::kFrameSeconds);
  // Compared with the position last reported, so that a move by the finger, the wheel or other
  // code is noticed as well.
  moved_ = std::exchange(reported_position_, position()) != position();
  if (moved_) scrolled(normalized_position());
}

float ScrollView::Along(Vec2 point) const { return CanvasPose(*content->object().parent()).Unapply(point)[axis()]; }

void ScrollView::BeginDrag(Vec2 point) {
  dragging_ = true;
  velocity = 0;
  grip_ = position() - Along(point);
}

void ScrollView::Drag(Vec2 point) {
  const float wanted = grip_ + Along(point);
  float reached = range().Clamp(wanted);
  if (elastic && wanted != reached) {
    reached += Stretched(wanted - reached, ParentBoxOf(content->object()).size()[axis()]);
  }
  // Taken before the move, while `position()` is still the old one.
  velocity = Lerp(velocity, (reached - position()) / Time::kFrameSeconds, kSpeedSmoothing * Time::kFrameSeconds);
  MoveTo(reached);
}

void ScrollView::EndDrag() {
  if (std::exchange(dragging_, false)) OnDragEnded();
}

}  // namespace voidlark
