#pragma once

#include <map>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/guarded.h"

namespace voidlark {

/// The components that get one per-frame callback, by priority and then in the order in which they joined.
/// They may join and leave while it runs; those that join get their turn the next time.
class PhaseList {
 public:
  explicit PhaseList(int phase) : phase_(phase) {}

  void Join(Component& component) {
    if (component.phase_slot_[phase_] >= 0) return;
    std::vector<Component*>& members = by_priority_[component.type().priority];
    component.phase_slot_[phase_] = static_cast<int>(members.size());
    members.push_back(&component);
  }

  void Leave(Component& component) {
    int& slot = component.phase_slot_[phase_];
    if (slot < 0) return;
    by_priority_[component.type().priority][std::exchange(slot, -1)] = nullptr;
    ++gaps_;
  }

  template <class Callback>
  void Run(const char* step, Callback callback) {
    CloseGaps();
    for (auto& [priority, members] : by_priority_) {
      for (size_t i = 0, count = members.size(); i < count; ++i) {
        // Pooled objects lie all over the heap: ask for the memory of those that come next.
        if (i + 8 < count) {
          __builtin_prefetch(members[i + 8]);
          if (members[i + 4]) __builtin_prefetch(&members[i + 4]->object().local_pose());
        }
        if (Component* component = members[i]) Guarded(component, step, [&] { callback(*component); });
      }
    }
  }

  /// Only once enough members have left to make it worth touching all the others.
  void CloseGaps() {
    size_t slots = 0;
    for (const auto& [priority, members] : by_priority_) slots += members.size();
    if (gaps_ * 8 <= slots) return;
    gaps_ = 0;
    for (auto& [priority, members] : by_priority_) {
      std::erase(members, nullptr);
      for (size_t i = 0; i < members.size(); ++i) members[i]->phase_slot_[phase_] = static_cast<int>(i);
    }
  }

 private:
  int phase_;
  size_t gaps_ = 0;
  std::map<int, std::vector<Component*>> by_priority_;
};

}  // namespace voidlark
