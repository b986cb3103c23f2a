#pragma once

#include <span>
#include <string_view>

#include "platform/core/math.h"
#include "platform/storage/profile.h"
#include "playtest/script.h"

namespace voidlark::playtest {

/// The words of a command, taken from the left. Whatever is not there as asked throws.
class Arguments {
 public:
  explicit Arguments(std::span<const Word> words) : words_(words) {}

  const Word& TakeWord();
  const std::string& TakeText() { return TakeWord().text; }
  /// Takes the next word only if it is that one, without quotes.
  bool TakeIf(std::string_view keyword);
  bool NextIsNumber() const;
  float TakeNumber();
  Vec2 TakePoint();
  /// "on" or "off".
  bool TakeSwitch();
  /// A string in quotes, an integer, or a float with its point.
  ProfileValue TakeValue();
  /// The seconds of "within SECONDS", if that comes next.
  float TakePatience(float otherwise) { return TakeIf("within") ? TakeNumber() : otherwise; }

  void ExpectEnd() const;

 private:
  std::span<const Word> words_;
};

}  // namespace voidlark::playtest
