#pragma once

#include "economy/grants.h"
#include "platform/scene/component.h"

namespace voidlark {

/// The main menu's offers. Its grants are static and need no instance: `specOfferSetup::setCoins(100)`.
// TODO: the offers themselves come with the shop.
class specOfferSetup : public Component, public Grants {
 public:
  static inline Ref<specOfferSetup> instace;
};

}  // namespace voidlark
