#pragma once

#include <set>
#include <string>

namespace voidlark {

/// The names that the code quotes or that tables and waves hold: what the game may load without a scene referring to
/// it.
class Mentions {
 public:
  /// Reads the sources beside the content folder; an installed game has none.
  Mentions();

  /// Whether a name such as "ship/guns/arcs" is mentioned whole, or as a beginning ("ship/guns/") and the rest.
  bool Has(const std::string& name) const;

  /// Whether the code adds the component to objects at run time.
  bool AddedByCode(const std::string& component) const;

 private:
  std::set<std::string> names_;
  std::set<std::string> added_;
};

}  // namespace voidlark
