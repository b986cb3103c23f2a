/*
 * Sells listed products for currency kept in `Prefs`, so a purchase is a subtraction in memory
 * that lasts once the profile is committed.
 */
#include "platform/services/store.h"

#include "platform/storage/prefs.h"

namespace voidlark {

std::string LocalStore::PriceText(std::string_view id) const {
  const auto found = products_.find(id);
  return found == products_.end() ? "" : std::to_string(found->second.price);
}

bool LocalStore::CanBuy(std::string_view id) const {
  const auto found = products_.find(id);
  return found != products_.end() && Prefs::GetInt(found->second.wallet) >= found->second.price;
}

bool LocalStore::Buy(std::string_view id) {
  if (!CanBuy(id)) return false;
  // `CanBuy` has already found this id, so the lookup cannot miss.
  const Product& product = products_.find(id)->second;
  Prefs::SetInt(product.wallet, Prefs::GetInt(product.wallet) - product.price);
  Prefs::Save();
  return true;
}

}  // namespace voidlark
