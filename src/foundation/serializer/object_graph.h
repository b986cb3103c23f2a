// Objects as plain data, and their form on disk: the published MS-NRBF format.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace voidlark::nrbf {

/// The bytes are damaged, or hold something other than what was asked for.
class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An object's id within its graph.
struct Reference {
  int32_t id = 0;
};

/// A member or an element. The first alternative is null.
using Slot = std::variant<std::monostate, bool, int32_t, int64_t, float, double, Reference>;

struct Object {
  enum class Kind { Class, String, Array };

  Kind kind = Kind::Class;
  /// The class's name, or the string itself.
  std::string text;
  /// A class has a name for each slot.
  std::vector<std::string> names;
  std::vector<Slot> slots;
};

/// The first object is the root; an object's id is its place, counted from 1. An empty graph is a stored null.
using Graph = std::vector<Object>;

std::string Encode(const Graph& graph);
/// Checks every length and reference, and throws `FormatError` for records that the game never needs.
Graph Decode(std::string_view bytes);

}  // namespace voidlark::nrbf
