#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace voidlark {

class Value;

/// One of the up to 32 named layers of content/tables/layers.yaml. The first is every object's default.
struct Layer {
  int index = 0;

  /// Throws for a name that the table lacks.
  static Layer Named(std::string_view name);
  static Layer FromContent(const Value& value);
  std::string_view name() const;
  bool operator==(const Layer&) const = default;
};

/// A set of layers; in content, a list of their names.
struct LayerMask {
  uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);
  static LayerMask FromContent(const Value& value);
  bool Contains(Layer layer) const { return bits >> layer.index & 1; }
};

}  // namespace voidlark
