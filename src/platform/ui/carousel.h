#pragma once

#include "platform/ui/scroll_view.h"

namespace voidlark {

/// A scroll view that comes to rest with one child of its content, a page, in the middle.
class Carousel final : public ScrollView {
 public:
  static void Describe(Type<Carousel>& type);

  /// It goes to a page, by a swipe or by `GoToPage`, even if it is there already.
  AuthoredEvent<int> page_changed;

  /// The page that it rests on or is heading for: an index among the content's children.
  int page() const { return page_; }
  int page_count() const { return content->object().child_count(); }

  void GoToPage(int page);
  /// Is there at once, and tells nobody.
  void JumpToPage(int page);
  void NextPage() { GoToPage(Neighbour(1)); }
  void PreviousPage() { GoToPage(Neighbour(-1)); }

 private:
  void OnEnable() override { JumpToPage(page_); }
  Range range() const override;
  void Coast(float seconds) override;
  void OnDragEnded() override;
  void OnWheel(float notches) override { GoToPage(Neighbour(notches < 0 ? 1 : -1)); }

  bool Shows(int page) const;
  /// The next page that is active in that direction, or the present one.
  int Neighbour(int step) const;
  /// The content's position that centres the page.
  float PositionOf(int page) const;

  int page_ = 0;
  bool announcing_ = false;
};

}  // namespace voidlark
