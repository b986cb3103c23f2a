/*
 * Swaps the pre-level screen between its booster panel and the coin panel, and credits free coins
 * while cheats are on. The Buy methods in the header pass a fixed amount to GiveCoins, which
 * changes the stored balance and then redraws the labels, in that order. The second component
 * finds an animator at Start for its Show and Hide.
 */
#include "menus/map/before_play_control.h"

#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "menus/map/before_play.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"

namespace voidlark {

void BeforePlayControl::Describe(Type<BeforePlayControl>& type) {
  type.Field("BeforePlayObj", &BeforePlayControl::BeforePlayObj).Required();
  type.Field("ShopObj", &BeforePlayControl::ShopObj).Required();
  type.Field("CoinText", &BeforePlayControl::CoinText);
  type.Field("CoinText1", &BeforePlayControl::CoinText1);
  type.Method("BP_ShowShop", &BeforePlayControl::BP_ShowShop);
  type.Method("BP_ShowBeforePanel", &BeforePlayControl::BP_ShowBeforePanel);
  type.Method("Buy1_5000Coins", &BeforePlayControl::Buy1_5000Coins);
  type.Method("Buy2_12000Coins", &BeforePlayControl::Buy2_12000Coins);
  type.Method("Buy3_30000Coins", &BeforePlayControl::Buy3_30000Coins);
  type.Method("Buy4_60000Coins", &BeforePlayControl::Buy4_60000Coins);
  type.Method("Buy5_130000Coins", &BeforePlayControl::Buy5_130000Coins);
  type.Method("Buy6_350000Coins", &BeforePlayControl::Buy6_350000Coins);
}

// Reads the stored balance afresh, so call it after a change to the coins, or the labels keep the
// old number. Either label may be left out.
void BeforePlayControl::UpdateCoinTxt() {
  for (const Ref<Text>& label : {CoinText, CoinText1}) {
    if (label) label->text = std::to_string(Balances::Coins());
  }
}

void BeforePlayControl::BP_ShowShop() {
  FXSound::Play(&FXSound::ButtonClick);
  BeforePlayObj->SetActive(false);
  ShopObj->SetActive(true);
}

void BeforePlayControl::BP_ShowBeforePanel() {
  // The pre-level screen may not exist; then the click merely swaps the two panels.
  if (BeforePlay::intance) BeforePlay::intance->openBoosterWin();
  FXSound::Play(&FXSound::ButtonClick);
  BeforePlayObj->SetActive(true);
  ShopObj->SetActive(false);
}

void BeforePlayControl::GiveCoins(int amount) {
  // Checked before the click sound, so with cheats off a tap does nothing at all.
  if (!CheatsOn()) return;
  FXSound::Play(&FXSound::ButtonClick);
  Balances::Add(keys::kCoins, amount);
  UpdateCoinTxt();
}

void BeforePlayAnimation1::Describe(Type<BeforePlayAnimation1>& type) {
  type.Field("BeforeStartAnimator", &BeforePlayAnimation1::BeforeStartAnimator);
  type.Method("Show", &BeforePlayAnimation1::Show);
  type.Method("Hide", &BeforePlayAnimation1::Hide);
}

void BeforePlayAnimation1::Start() {
  // An authored animator wins over the object's own. With neither, Show and Hide do nothing.
  if (!BeforeStartAnimator) BeforeStartAnimator = GetComponent<Animator>();
}

void BeforePlayAnimation1::Show() {
  if (BeforeStartAnimator) BeforeStartAnimator->SetTrigger("Running");
}

void BeforePlayAnimation1::Hide() {
  if (BeforeStartAnimator) BeforeStartAnimator->SetBool("Running", false);
}

}  // namespace voidlark
