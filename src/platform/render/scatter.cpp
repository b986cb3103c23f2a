/*
 * Reads a range from content, where a single number becomes both ends; the ends of a pair keep
 * their order, even when falling.
 */
#include "platform/render/scatter.h"

#include "platform/content/value.h"

namespace voidlark {

FloatRange FloatRange::FromContent(const Value& value) {
  if (!value.is_list()) return {value.AsFloat(), value.AsFloat()};
  const auto ends = value.AsList();
  if (ends.size() != 2) value.Fail("expected a number or [from, to]");
  return {ends[0].AsFloat(), ends[1].AsFloat()};
}

}  // namespace voidlark
