// What the levels of the endless map pay.
#pragma once

#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

/// A kind's name is also that of the `RewardEntry` that pays it.
enum class _endlessPrizeType {
  coin,
  diamond,
  blueLootBox,
  silverLootBox,
  goldLootBox,
  shieldCard,
  droneCard,
  Gem0,
  Gem1,
  Gem2,
  Gem3,
  Gem4,
  Gem5,
  Gem6,
  Gem7,
  Gem8,
  Gem9,
  randomGem,
};

/// Settles which gem a random one is, which is never the last. Any other kind stays itself.
inline _endlessPrizeType DrawPrizeKind(_endlessPrizeType kind) {
  using enum _endlessPrizeType;
  return kind == randomGem ? _endlessPrizeType(Random::Range(int(Gem0), int(Gem9))) : kind;
}

struct _endlessPrize {
  static void Describe(Type<_endlessPrize>& type);

  std::string name;
  _endlessPrizeType prizeType = _endlessPrizeType::coin;
  int amount = 0;
};

class endlessModeRewards : public Component {
 public:
  static void Describe(Type<endlessModeRewards>& type);

  static inline Ref<endlessModeRewards> instance;

  /// By level index.
  std::vector<_endlessPrize> levelRewards;
  /// By kind.
  std::vector<Picture> itemTextures;

  Picture IconOf(_endlessPrizeType kind) const { return itemTextures.at(static_cast<size_t>(kind)); }

 private:
  void Start() override { instance = this; }
};

}  // namespace voidlark
