#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// Three power-ups that fall side by side ahead of a wave, of which the ship can have one. An offer repeats nothing
/// of the one before and holds no two of a kind, as far as the pools allow.
struct PowerUpOffer {
  using Pool = std::vector<Ref<SceneObject>>;

  static void Describe(Type<PowerUpOffer>& type);

  /// Pickup templates. Two are of a kind if the name of one contains the other's.
  Pool upgradePowerUpSlot1, upgradePowerUpSlot2, upgradePowerUpSlot3;
  /// One of these takes the first slot's place at a roll of 0 to 99 up to the rate, at most so many times a run.
  Pool Rare_itemsPool;
  int Rare_item_rate = 10, Rare_items_max = 2;

  // The last offer's draws, and the rare items so far.
  int pre_r1 = 0, pre_r2 = 0, pre_r3 = 0, preRare = 0, preRandomRare = 0, rareMax = 0;

  /// The next offer's templates; an empty pool leaves its place empty.
  Pool Draw();
  void Release();
};

}  // namespace voidlark
