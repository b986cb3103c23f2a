// What sells the game's packs and offers.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/text_map.h"

namespace voidlark {

/// Something on sale. A store that takes money needs only the `id`.
struct Product {
  std::string id;
  /// The profile key of the currency that pays for it.
  std::string wallet;
  int price = 0;
};

class StoreService {
 public:
  virtual ~StoreService() = default;
  /// Puts it on sale, in place of any product with the same id.
  virtual void List(const Product& product) = 0;
  /// For a price label; empty for what is not on sale.
  virtual std::string PriceText(std::string_view id) const = 0;
  virtual bool CanBuy(std::string_view id) const = 0;
  /// Takes the price. On success the caller grants the goods in the same frame, so that both are stored together.
  virtual bool Buy(std::string_view id) = 0;
};

/// Takes no money: it charges one of the profile's own currencies.
class LocalStore final : public StoreService {
 public:
  void List(const Product& product) override { products_[product.id] = product; }
  std::string PriceText(std::string_view id) const override;
  bool CanBuy(std::string_view id) const override;
  bool Buy(std::string_view id) override;

 private:
  TextMap<Product> products_;
};

}  // namespace voidlark
