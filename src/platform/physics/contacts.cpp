/*
 * Turns the overlaps of each step into enter, stay and exit calls. `Found` collects them;
 * `Dispatch` merges them with the last step's contacts, chains them to their colliders, and sends
 * the exits of parted pairs before going through the rest. A callback may disable a collider
 * midway: that leads to `Break`, which changes contact states that the loops in `Dispatch` then
 * heed.
 */
#include "platform/physics/contacts.h"

#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/scene/guarded.h"
#include "platform/scene/scenes.h"

namespace voidlark {
namespace {

using Callback = void (Component::*)(Collider&);

void Send(const Collider& to, Callback callback, Collider& other) {
  const SceneObject& object = to.object();
  // By index: a callback may add components, or destroy its own, which moves the next one up.
  for (size_t i = 0; i < object.components().size() && object.active_in_hierarchy();) {
    Component& component = *object.components()[i];
    Guarded(&component, "a contact", [&] { (component.*callback)(other); });
    if (!component.destroyed()) ++i;
  }
}

void SendBothWays(Collider& a, Callback callback, Collider& b) {
  Send(a, callback, b);
  Send(b, callback, a);
}

}  // namespace

void Contacts::Found(Side a, Side b) {
  // The older side goes first, so a pair keeps the same key even if the other side finds it in the
  // next step.
  if (b.serial < a.serial) std::swap(a, b);
  found_.push_back({{a.serial, b.serial}, a.collider, b.collider, State::New});
}

void Contacts::Merge() {
  std::ranges::sort(found_, {}, &Contact::serials);
  previous_.swap(current_);
  std::erase_if(previous_, [](const Contact& contact) { return contact.state == State::Over; });
  current_.clear();

  auto next = found_.begin();
  // Both lists are sorted, so one pass will do. Last step's (1,4) and (2,3) with (1,4) and (1,5)
  // found now give (1,4) with its old state, (1,5) as `New` and (2,3) as `Parted`.
  for (Contact contact : previous_) {
    while (next != found_.end() && next->serials < contact.serials) current_.push_back(*next++);
    if (next != found_.end() && next->serials == contact.serials) {
      ++next;
    } else {
      contact.state = State::Parted;
    }
    current_.push_back(contact);
  }
  current_.insert(current_.end(), next, found_.end());
  found_.clear();
}

void Contacts::Link() {
  // Going backwards leaves each chain in ascending order, ending at the -1 that `PlaceShapes` put
  // in `first_contact_`.
  for (int index = static_cast<int>(current_.size()); index-- > 0;) {
    Contact& contact = current_[index];
    contact.next_of_a = std::exchange(contact.a->first_contact_, index);
    contact.next_of_b = std::exchange(contact.b->first_contact_, index);
  }
}

void Contacts::Dispatch() {
  Merge();
  Link();
  for (Contact& contact : current_) {
    if (contact.state == State::Parted) End(contact);
  }
  for (Contact& contact : current_) {
    if (contact.state == State::Touching) {
      Send(*contact.a, &Component::OnTriggerStay, *contact.b);
      // The first side's callback may have ended the contact, and no stay may follow an exit.
      if (contact.state == State::Touching) Send(*contact.b, &Component::OnTriggerStay, *contact.a);
    } else if (contact.state == State::New) {
      // The second side hears of the hit even if the first is gone by then, as a bullet is.
      contact.state = State::Entering;
      SendBothWays(*contact.a, &Component::OnTriggerEnter, *contact.b);
      // A break during the enter calls was only noted, so that the exits come after both enters.
      if (std::exchange(contact.state, State::Touching) == State::BrokenWhileEntering) End(contact);
    }
  }
}

void Contacts::Break(Collider& collider) {
  for (int index = std::exchange(collider.first_contact_, -1); index >= 0;) {
    Contact& contact = current_[index];
    index = contact.a == &collider ? contact.next_of_a : contact.next_of_b;
    switch (contact.state) {
      // Neither side has heard of it yet, so it goes without an enter or an exit.
      case State::New: contact.state = State::Over; break;
      case State::Entering: contact.state = State::BrokenWhileEntering; break;
      case State::Touching:
      case State::Parted: End(contact); break;
      case State::BrokenWhileEntering:
      case State::Over: break;
    }
  }
}

void Contacts::End(Contact& contact) {
  // Set before the calls: a callback that disables either collider comes back through `Break`,
  // which passes over what is `Over`, so no exit is sent twice.
  contact.state = State::Over;
  if (!Scenes::tearing_down()) SendBothWays(*contact.a, &Component::OnTriggerExit, *contact.b);
}

}  // namespace voidlark
