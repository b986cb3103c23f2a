/*
 * Turns layer names into indices and bit masks by looking them up in the world's list of names. A
 * layer is its position in that list, so the order of the names decides every index and mask bit.
 */
#include "platform/scene/layers.h"

#include "platform/scene/world.h"

namespace voidlark {
namespace {

std::optional<Layer> FindLayer(std::string_view name) {
  const std::vector<std::string>& names = World::Get().layer_names();
  const auto found = std::ranges::find(names, name);
  // The first match wins; the third name in the list gives index 2.
  return found == names.end() ? std::nullopt : std::optional(Layer{static_cast<int>(found - names.begin())});
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  if (const auto layer = FindLayer(name)) return *layer;
  throw std::invalid_argument(fmt::format("no layer is named '{}'", name));
}

Layer Layer::FromContent(const Value& value) {
  if (const auto layer = FindLayer(value.AsText())) return *layer;
  value.Fail(fmt::format("unknown layer '{}'; expected one of {}", value.AsText(),
                         fmt::join(World::Get().layer_names(), ", ")));
}

std::string_view Layer::name() const { return World::Get().layer_names().at(index); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  // Names at indices 0 and 3 give 1 | 8 = 9; a repeated name changes nothing.
  for (const std::string_view name : names) mask.bits |= 1u << Layer::Named(name).index;
  return mask;
}

LayerMask LayerMask::FromContent(const Value& value) {
  // Content may give a single name without a list. An empty list yields a mask that contains no
  // layer.
  if (value.is_scalar()) return {1u << Layer::FromContent(value).index};
  LayerMask mask;
  for (const Value& name : value.AsList()) mask.bits |= 1u << Layer::FromContent(name).index;
  return mask;
}

}  // namespace voidlark
