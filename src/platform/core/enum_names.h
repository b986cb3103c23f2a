// The names of an enum's values, as the compiler knows them. Values from -1 to 127 are covered.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace voidlark {
namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValueCount = 129;

template <auto kValue>
constexpr auto SignatureWith() {
  return std::string_view(__PRETTY_FUNCTION__);
}

/// The signature ends in "= Scope::Name]" for a named value and in "= (Scope)7]" for any other.
constexpr std::string_view NameIn(std::string_view signature) {
  signature.remove_suffix(1);
  const size_t start = signature.find_last_of(":) ") + 1;
  return signature[start - 1] == ')' ? std::string_view() : signature.substr(start);
}

template <class E, int... kIndex>
constexpr auto NamesOf(std::integer_sequence<int, kIndex...>) {
  return std::array{NameIn(SignatureWith<static_cast<E>(kIndex + kFirstEnumValue)>())...};
}

template <class E>
inline constexpr auto kEnumNames = NamesOf<E>(std::make_integer_sequence<int, kEnumValueCount>());

}  // namespace detail

/// Empty for a value without a name.
template <class E>
std::string_view EnumName(E value) {
  const int index = static_cast<int>(value) - detail::kFirstEnumValue;
  return index >= 0 && index < detail::kEnumValueCount ? detail::kEnumNames<E>[index] : std::string_view();
}

}  // namespace voidlark
