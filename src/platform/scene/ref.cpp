/*
 * Tells live entities from destroyed ones by a generation number per slot. A new entity takes a
 * free slot and copies its number into its ticket. Expiring raises the number, which empties the
 * handles to that entity, and frees the slot.
 */
#include "platform/scene/ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace voidlark {
namespace {

// A default ticket has generation 0, so it never matches this 1.
constexpr uint32_t kNothing[] = {1};

struct Slots {
  std::vector<uint32_t> generations{kNothing[0]};
  std::vector<uint32_t> free;
};

Slots& AllSlots() {
  static Slots* const slots = new Slots;  // Never destroyed: static handles are tested until the very end.
  return *slots;
}

}  // namespace

constinit const uint32_t* detail::Ticket::generations = kNothing;

void detail::ThrowEmptyRef(const char* signature) {
  const std::string_view text = signature;
  const std::string_view type = text.substr(text.find_last_of(": ") + 1);
  throw EmptyRefError("used an empty reference to " + std::string(type.substr(0, type.size() - 1)));
}

Entity::Entity() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(slots.generations.size());
    slots.generations.push_back(1);
    // The push_back may have moved the table.
    detail::Ticket::generations = slots.generations.data();
  }
  ticket_ = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Entity::~Entity() { Expire(); }

void Entity::Expire() {
  // The destructor may follow an earlier Expire, when the slot may already belong to another
  // entity.
  if (destroyed()) return;
  ++AllSlots().generations[ticket_.slot];
  AllSlots().free.push_back(ticket_.slot);
}

}  // namespace voidlark
