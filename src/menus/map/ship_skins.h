#pragma once

#include <vector>

#include "platform/content/type.h"
#include "platform/render/picture.h"

namespace voidlark {

class shipData;

/// The pictures of one ship, by skin number.
struct ShipSkins {
  static void Describe(Type<ShipSkins>& type) { type.Field("skin", &ShipSkins::skin).Required(); }

  std::vector<Picture> skin;

  /// The one that the ship wears, or the first if the profile names none of these.
  Picture WornBy(const shipData& ship) const;
};

}  // namespace voidlark
