#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace voidlark {

class Collider;

/// Remembers which colliders overlap from one step to the next, and tells their objects when that begins and ends.
class Contacts {
 public:
  /// A collider gets a new serial number each time it is enabled, so a reused bullet starts afresh.
  struct Side {
    Collider* collider;
    uint64_t serial;
  };

  /// Notes an overlap of the step that is being worked out.
  void Found(Side a, Side b);
  /// Compares this step's overlaps with the last one's, and sends the calls, oldest colliders first.
  void Dispatch();
  /// Ends a collider's contacts at once, while both sides still exist.
  void Break(Collider& collider);

 private:
  enum class State { New, Entering, BrokenWhileEntering, Touching, Parted, Over };

  struct Contact {
    std::pair<uint64_t, uint64_t> serials;
    Collider *a, *b;
    State state;
    int next_of_a = -1, next_of_b = -1;
  };

  void Merge();
  void Link();
  static void End(Contact& contact);

  // Sorted by serial numbers. Only `Merge` resizes them, so a callback never moves the contact that it came from.
  std::vector<Contact> current_, previous_, found_;
};

}  // namespace voidlark
