/*
 * Formats amounts and rewrites store prices as text. Both price functions rely on ReadNumber,
 * which accepts a text only if all of it is a number, and they return the original price when it
 * fails. ReadNumber knows only the dot as decimal sign, so each of them puts a dot in place of the
 * price's own separator first and restores the separator afterwards.
 */
#include "economy/shop/price_text.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "platform/core/log.h"

namespace voidlark {
namespace {

constexpr float kOldPriceFactor = 2.5f;
constexpr std::string_view kDigits = "0123456789";

/// Blanks between the digits are skipped.
std::optional<float> ReadNumber(std::string text) {
  std::erase(text, ' ');
  float number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Leftover characters count as failure: from_chars would read 1.99 out of "1.99x", but the end
  // check rejects it.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string priceFormat(std::string_view value) {
  if (value.size() < 4 || value.size() > 7) return "";
  std::string text(value);
  // Works from the right, so an insertion does not shift the places still to come: "1234567"
  // becomes "1234.567", then "1.234.567".
  for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3) text.insert(at, 1, '.');
  return text;
}

std::string convOldPrice(std::string_view price) {
  std::string text(price);
  std::ranges::replace(text, ',', '.');
  const size_t first_blank = text.find(' '), last_blank = text.rfind(' ');
  if (first_blank == std::string::npos) return std::string(price);

  const bool number_first = ReadNumber(text.substr(0, first_blank)).has_value();
  // A leading number runs to the last blank, since blanks may also group its digits: "1 299,00 Ft"
  // reads as 1299. Otherwise the number is all that follows the first blank.
  const auto number = ReadNumber(number_first ? text.substr(0, last_blank) : text.substr(first_blank + 1));
  // A price with both separators ends here: "1.299,00 €" turns into "1.299.00", which is no
  // number.
  if (!number) return std::string(price);
  const float value = *number * kOldPriceFactor;
  // Below 100 the fraction is cut and replaced by 99; from 100 on the product is written as it is.
  const bool small = value < 100;
  const std::string amount = small ? fmt::format("{},99", static_cast<int>(value)) : fmt::to_string(value);
  text = number_first ? amount + text.substr(last_blank)
                      : fmt::format("{} {}{}", text.substr(0, first_blank), amount, small ? " " : "");
  std::ranges::replace(text, '.', ',');
  return text;
}

std::string GetMultipliedPrice(std::string_view originalPriceString, float multiplier,
                               std::string_view decimalSeparator) {
  std::string text(originalPriceString);
  const size_t first = text.find_first_of(kDigits);
  if (text.find(decimalSeparator) == std::string::npos || first == std::string::npos) return text;

  // Spans the first digit to the last, so a currency sign on either side is left alone.
  const size_t length = text.find_last_of(kDigits) + 1 - first;
  std::string stretch = text.substr(first, length);
  if (const size_t at = stretch.find(decimalSeparator); at != std::string::npos) {
    stretch.replace(at, decimalSeparator.size(), ".");
  }
  const std::optional<float> number = ReadNumber(stretch);
  if (!number) {
    Log::Error("GetMultipliedPrice failed: can not parse price string: {}, original string: {}", stretch, text);
  } else if (*number < 100) {
    // The product is cut, not rounded: "€1,99" times 3 is 5.97, which gives "€5,99" with a comma
    // as separator.
    text.replace(first, length, fmt::format("{}{}99", static_cast<int>(*number * multiplier), decimalSeparator));
  }
  return text;
}

}  // namespace voidlark
