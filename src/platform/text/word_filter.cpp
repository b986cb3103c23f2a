/*
 * Finds listed words in a normalised copy of the text and stars out the same positions in the text
 * itself.
 */
#include "platform/text/word_filter.h"

#include <algorithm>
#include <string_view>

namespace voidlark {
namespace {

char PlainLetter(char c) {
  // The two strings pair up by index: '$' at 7 becomes 's'.
  constexpr std::string_view kLookAlikes = "013457@$!";
  constexpr std::string_view kLetters = "oieastasi";
  if (const std::size_t at = kLookAlikes.find(c); at != std::string_view::npos) return kLetters[at];
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string MaskWords(std::string text, const std::vector<std::string>& words) {
  std::string plain = text;
  std::ranges::transform(plain, plain.begin(), PlainLetter);
  for (const std::string& word : words) {
    // Searching the unmasked copy from one byte further on also finds overlapping words.
    for (std::size_t at = plain.find(word); at != std::string::npos; at = plain.find(word, at + 1)) {
      text.replace(at, word.size(), word.size(), '*');
    }
  }
  return text;
}

}  // namespace voidlark
