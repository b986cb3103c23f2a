/*
 * Delivers named messages to lists of receivers, one list for each name, and drops a list once it
 * is empty.
 */
#include "foundation/message_manager.h"

#include <algorithm>

namespace voidlark {

void MessageManager::Publish(Ref<Entity> publisher, const std::string& message, const MessageParameters& parameters) {
  const auto entry = messages.find(message);
  if (entry == messages.end()) return;
  // A receiver may change or erase the list during delivery, which would invalidate a loop over
  // the original.
  const std::vector<Ref<IMessageReceiver>> snapshot = entry->second;
  for (const Ref<IMessageReceiver>& receiver : snapshot) {
    if (receiver) receiver->ReceiveMessage(publisher, message, parameters);
  }
  Unsubscribe(nullptr, message);  // The destroyed ones.
}

void MessageManager::Subscribe(Ref<IMessageReceiver> receiver, const std::string& message) {
  auto& receivers = messages[message];
  if (std::ranges::find(receivers, receiver) == receivers.end()) receivers.push_back(receiver);
}

void MessageManager::Unsubscribe(Ref<IMessageReceiver> receiver, const std::string& message) {
  // Indexing creates a list for an unknown name; the check below removes it again.
  auto& receivers = messages[message];
  std::erase(receivers, receiver);
  if (receivers.empty()) messages.erase(message);
}

}  // namespace voidlark
