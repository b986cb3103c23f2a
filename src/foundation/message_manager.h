// A bus that carries messages by name, between parts of the game that need not know each other.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/ref.h"

namespace voidlark {

using MessageParameters = std::map<std::string, std::any>;

/// Implemented by a component; it is dropped from the bus when it is destroyed.
class IMessageReceiver {
 public:
  virtual void ReceiveMessage(Ref<Entity> publisher, const std::string& message,
                              const MessageParameters& parameters) = 0;

 protected:
  virtual ~IMessageReceiver() = default;
};

class MessageManager {
 public:
  /// Reaches those who were subscribed when it began; they may subscribe and unsubscribe meanwhile.
  static void Publish(Ref<Entity> publisher, const std::string& message, const MessageParameters& parameters = {});
  /// A receiver is held once.
  static void Subscribe(Ref<IMessageReceiver> receiver, const std::string& message);
  static void Unsubscribe(Ref<IMessageReceiver> receiver, const std::string& message);

 private:
  static inline std::map<std::string, std::vector<Ref<IMessageReceiver>>> messages;
};

}  // namespace voidlark
