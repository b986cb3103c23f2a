#pragma once

namespace voidlark {

/// A list that runs through its members, so that joining and leaving take constant time and never allocate.
template <class T>
class Chain {
 public:
  struct Link {
    T* owner = nullptr;
    Link* previous = nullptr;
    Link* next = nullptr;

    void Leave() {
      if (!next) return;
      previous->next = next;
      next->previous = previous;
      previous = next = nullptr;
    }
  };

  struct Iterator {
    const Link* link;
    T& operator*() const { return *link->owner; }
    void operator++() { link = link->next; }
    bool operator==(const Iterator&) const = default;
  };

  Chain() { head_.previous = head_.next = &head_; }
  Chain(const Chain&) = delete;

  void Append(Link& link, T& owner) {
    link.Leave();
    link = {&owner, head_.previous, &head_};
    head_.previous = head_.previous->next = &link;
  }

  /// Without reading any member.
  bool empty() const { return head_.next == &head_; }
  /// Null when empty.
  T* first() const { return head_.next->owner; }
  Iterator begin() const { return {head_.next}; }
  Iterator end() const { return {&head_}; }

 private:
  Link head_;
};

}  // namespace voidlark
