// The bar with the balances at the top of the menus.
// TODO: the back button, the daily reward's hold on the header, and the garage's redraw.
#include "menus/setup.h"
#include "platform/ui/text.h"

namespace voidlark {

void setup::showHeader() { SetActiveIfPresent(header, true); }

void setup::hideHeader() { SetActiveIfPresent(header, false); }

void setup::refreshCoin() {
  if (coinText) coinText->text = fmt::to_string(Coins());
  if (diamondText) diamondText->text = fmt::to_string(Diamonds());
}

}  // namespace voidlark
