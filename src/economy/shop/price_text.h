// Amounts and prices as the shop writes them.
#pragma once

#include <string>
#include <string_view>

namespace voidlark {

/// Sets thousands dots into four to seven digits. Any other length gives the empty text.
std::string priceFormat(std::string_view value);

/// A former price, two and a half times as high: "1,99 €" gives "4,99 €". A text without a blank between number and
/// currency comes back as it is.
std::string convOldPrice(std::string_view price);

/// Multiplies the number in a price below 100 and ends it in 99: "$0.99" times 3 is "$2.99".
std::string GetMultipliedPrice(std::string_view originalPriceString, float multiplier,
                               std::string_view decimalSeparator = ".");

}  // namespace voidlark
