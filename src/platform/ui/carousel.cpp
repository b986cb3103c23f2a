/*
 * Turns drags, wheel steps and calls into a choice of page, and works out where the content must
 * stand to centre it. `GoToPage` only records and announces the choice; `Coast` eases toward
 * whatever page is recorded, while `JumpToPage` moves at once. Inactive children keep their index
 * but are passed over when stepping or settling.
 */
#include "platform/ui/carousel.h"

#include "platform/ui/layout.h"

namespace voidlark {
namespace {

/// A swipe this fast turns the page however short it was; canvas pixels a second.
constexpr float kFlickSpeed = 300;

}  // namespace

void Carousel::Describe(Type<Carousel>& type) {
  type.Extends<ScrollView>();
  type.Field("page", &Carousel::page_);
  type.Field("page_changed", &Carousel::page_changed);
  type.Method("GoToPage", &Carousel::GoToPage);
  type.Method("NextPage", &Carousel::NextPage);
  type.Method("PreviousPage", &Carousel::PreviousPage);
}

void Carousel::GoToPage(int page) {
  if (page_count() == 0) return;
  page_ = std::clamp(page, 0, page_count() - 1);
  // A listener that selects the page's item may well scroll to it again.
  if (announcing_) return;
  announcing_ = true;
  // This serves as a scope guard: the flag is cleared even if a listener throws.
  const std::unique_ptr<bool, void (*)(bool*)> reset(&announcing_, [](bool* flag) { *flag = false; });
  page_changed(page_);
}

void Carousel::JumpToPage(int page) {
  page_ = page;
  if (!Shows(page)) return;
  // The layout has to run first, because `PositionOf` reads where the pages stand.
  ArrangeNow(content->object());
  MoveTo(PositionOf(page));
}

bool Carousel::Shows(int page) const {
  return page >= 0 && page < page_count() && content->object().child(page)->active_self();
}

int Carousel::Neighbour(int step) const {
  // The step is 1 or -1 here; a step of 0 on an inactive page would loop for ever.
  for (int page = page_ + step; page >= 0 && page < page_count(); page += step) {
    if (Shows(page)) return page;
  }
  return page_;
}

float Carousel::PositionOf(int page) const {
  const Ref<SceneObject> child = content->object().child(page);
  const Ref<UiRect> rect = child->GetComponent<UiRect>();
  const Vec2 middle = rect ? rect->BoxInParent().center() : content->box().center() + Vec2(child->local_position());
  const Rect view = ParentBoxOf(content->object());
  // With the view's centre and the content's origin both at 0, a page centred at 300 needs the
  // content at -300.
  return (view.center() - content->OriginWithin(view) - middle)[axis()];
}

ScrollView::Range Carousel::range() const {
  std::optional<Range> all;
  for (int page = 0; page < page_count(); ++page) {
    if (!Shows(page)) continue;
    const float rest = PositionOf(page);
    all = all ? Range{std::min(all->low, rest), std::max(all->high, rest)} : Range{rest, rest};
  }
  return all.value_or(Range{0, 0});
}

void Carousel::Coast(float seconds) {
  velocity = 0;
  if (Shows(page_)) EaseTo(PositionOf(page_), seconds);
}

void Carousel::OnDragEnded() {
  // A flick goes to the nearest page ahead of it, a slow drag to the nearest of all.
  const float heading = std::abs(velocity) > kFlickSpeed ? velocity : 0;
  // Pairs compare their first part first, and false sorts before true, so a page behind the flick
  // loses to one ahead however near it is. At position -100 with velocity -500, a page resting at
  // -300 beats one at 0. If all lie behind, the nearest wins.
  const auto cost = [&](int page) {
    const float way = PositionOf(page) - position();
    return std::pair(way * heading < 0, std::abs(way));
  };
  int best = -1;
  for (int page = 0; page < page_count(); ++page) {
    if (Shows(page) && (best < 0 || cost(page) < cost(best))) best = page;
  }
  if (best >= 0) GoToPage(best);
}

}  // namespace voidlark
