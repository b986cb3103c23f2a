#pragma once

#include <vector>

#include "platform/content/type.h"

namespace voidlark {

class shipData;
class Skin;

/// A line of skins for one ship.
struct SkinTree {
  static void Describe(Type<SkinTree>& type);

  /// Templates.
  std::vector<Ref<Skin>> skinLevels;

  /// The template nearest to that level; empty if the line has none.
  Ref<Skin> GetSkin(int level) const;
  /// Puts an activated copy of it under the ship.
  Ref<Skin> LoadSkin(shipData& ship, int level) const;
};

}  // namespace voidlark
