/*
 * Picks a skin template by level and brings a copy of it to life on a ship; level 0 asks
 * EntryForLevel for entry 1.
 */
#include "ship/skin_tree.h"

#include "ship/ship_data.h"
#include "ship/skin.h"

namespace voidlark {

void SkinTree::Describe(Type<SkinTree>& type) { type.Field("skinLevels", &SkinTree::skinLevels).Required(); }

Ref<Skin> SkinTree::GetSkin(int level) const {
  const Ref<Skin> skin = EntryForLevel(skinLevels, level + 1);
  if (skin) Log::Info("*** get skin index: {}", skin->object().name());
  return skin;
}

Ref<Skin> SkinTree::LoadSkin(shipData& ship, int level) const {
  const Ref<Skin> original = GetSkin(level);
  if (!original) return {};
  // The skin later mounts its weapons under this same parent.
  const Ref<Skin> skin = Instantiate(original, {.parent = ship.object()});
  skin->Activate(ship);
  return skin;
}

}  // namespace voidlark
