/*
 * Turns the words of a script command into typed values, strictly from the left. The takers
 * consume through TakeWord, which shrinks a view of words that the caller owns, so those words
 * must outlive the references handed out. TakeIf leaves a word that does not match in place, which
 * lets a command try alternatives.
 */
#include "playtest/arguments.h"

#include <charconv>
#include <optional>
#include <stdexcept>
#include <utility>

namespace voidlark::playtest {
namespace {

// The whole word must be the number: "12x" is refused, and so is a quoted "12".
template <class Number>
std::optional<Number> Parse(const Word& word) {
  Number number{};
  const char* end = word.text.data() + word.text.size();
  const auto [stop, error] = std::from_chars(word.text.data(), end, number);
  return !word.quoted && error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

const Word& Arguments::TakeWord() {
  if (words_.empty()) throw std::runtime_error("the line ends too soon");
  return std::exchange(words_, words_.subspan(1)).front();
}

bool Arguments::TakeIf(std::string_view keyword) {
  if (words_.empty() || words_[0].quoted || words_[0].text != keyword) return false;
  TakeWord();
  return true;
}

bool Arguments::NextIsNumber() const { return !words_.empty() && Parse<float>(words_[0]); }

float Arguments::TakeNumber() {
  const Word& word = TakeWord();
  if (const auto number = Parse<float>(word)) return *number;
  throw std::runtime_error("expected a number, not " + word.text);
}

Vec2 Arguments::TakePoint() {
  const float x = TakeNumber();
  return {x, TakeNumber()};
}

bool Arguments::TakeSwitch() {
  if (TakeIf("on")) return true;
  if (TakeIf("off")) return false;
  throw std::runtime_error("expected on or off");
}

ProfileValue Arguments::TakeValue() {
  const Word& word = TakeWord();
  if (word.quoted) return word.text;
  if (const auto integer = Parse<int>(word)) return *integer;
  // 3 has already become an integer and 3.0 becomes a float here. 3000000000 fits no int and has
  // no point, so it is refused and not silently rounded.
  if (const auto number = Parse<float>(word); number && word.text.find('.') != std::string::npos) return *number;
  throw std::runtime_error("expected a 32-bit integer, a float or a quoted string, not " + word.text);
}

void Arguments::ExpectEnd() const {
  if (!words_.empty()) throw std::runtime_error("unexpected " + words_[0].text);
}

}  // namespace voidlark::playtest
