#include "platform/text/text_units.h"

#include <algorithm>

namespace voidlark {
namespace {

/// A character's units are all counted at its first byte.
int UnitsAt(unsigned char byte) { return (byte & 0xC0) == 0x80 ? 0 : byte >= 0xF0 ? 2 : 1; }

}  // namespace

int CountTextUnits(std::string_view text) {
  int units = 0;
  for (const char byte : text) units += UnitsAt(byte);
  return units;
}

std::string FirstTextUnits(std::string_view text, int units) {
  return {text.begin(), std::ranges::find_if(text, [&units](char byte) { return (units -= UnitsAt(byte)) < 0; })};
}

}  // namespace voidlark
