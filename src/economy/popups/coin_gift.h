#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Text;
namespace Fennoway {
class RewardUIController;
}

/// The home screen's gift: a few coins, due again some hours after each is opened. The gift box pays them.
class CoinGift : public Component {
 public:
  static void Describe(Type<CoinGift>& type);

  Ref<Button> button;
  /// "FREE", or the time until it is.
  Ref<Text> caption;
  Ref<Fennoway::RewardUIController> popup;

  void Open();

 private:
  void Update() override;

  /// The next gift falls due only once these coins are paid, so that none is lost if the game ends on the way.
  Routine Pay(int balance);
};

}  // namespace voidlark
