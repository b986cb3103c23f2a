/*
 * Binds the endless map's prizes to their authored fields; rewards and icons are both required, as
 * they are looked up by level and by kind.
 */
#include "modes/endless_mode_rewards.h"

namespace voidlark {

void _endlessPrize::Describe(Type<_endlessPrize>& type) {
  type.Field("name", &_endlessPrize::name);
  type.Field("prizeType", &_endlessPrize::prizeType);
  type.Field("amount", &_endlessPrize::amount);
}

void endlessModeRewards::Describe(Type<endlessModeRewards>& type) {
  type.Field("levelRewards", &endlessModeRewards::levelRewards).Required();
  type.Field("itemTextures", &endlessModeRewards::itemTextures).Required();
}

}  // namespace voidlark
