/*
 * Draws an offer on a garage button and the widgets around it. Show works from the offer it is
 * given and neither pays nor watches the balances, so its caller has to call it again after a
 * change.
 */
#include "garage/offer_button.h"

#include "garage/offers.h"
#include "menus/navigation/menu_header.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace voidlark {
namespace {

constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0.56f, 0.52f, 1};

}  // namespace

void OfferButton::Describe(Type<OfferButton>& type) {
  type.Field("button", &OfferButton::button).Required();
  type.Field("buttonImage_true", &OfferButton::buttonImage_true).Required();
  type.Field("buttonImage_false", &OfferButton::buttonImage_false).Required();
  type.Field("blocker", &OfferButton::blocker).Required();
  type.Field("amounts", &OfferButton::amounts).Required();
  type.Field("gate", &OfferButton::gate).Required();
  type.Field("gateText", &OfferButton::gateText).Required();
  type.Field("levelmaxText", &OfferButton::levelmaxText).Required();
  type.Field("extraFormat", &OfferButton::extraFormat);
  type.Field("grouped", &OfferButton::grouped);
}

// A sold-out offer hides button and blocker and leaves the maximum label. One that is merely
// unavailable keeps the button visible but disabled under the blocker.
void OfferButton::Show(const Offer& offer) {
  button->object().SetActive(!offer.sold_out);
  button->SetEnabled(offer.available());
  button->GetComponent<Image>()->image = offer.available() ? buttonImage_true : buttonImage_false;
  blocker->SetActive(!offer.sold_out && !offer.available());
  levelmaxText->object().SetActive(offer.sold_out);
  gate->SetActive(offer.gate != 0);
  gateText->text = fmt::format("Level {}", offer.gate);

  for (size_t i = 0; i < amounts.size(); ++i) {
    // A gate hides the whole price, and slots beyond the price stay dark: with 3 slots and 2
    // amounts, the third is off.
    amounts[i]->SetActive(offer.gate == 0 && i < offer.cost.size());
    if (i >= offer.cost.size()) continue;
    const Amount& amount = offer.cost[i];
    const std::string number = grouped ? FormatCoins(amount.count) : std::to_string(amount.count);
    // The slot may have just been hidden by the gate, so inactive children must be searched too.
    const Ref<Text> label = amounts[i]->GetComponentInChildren<Text>(Include::Inactive);
    label->text = i == 0 ? number : fmt::format(fmt::runtime(extraFormat), number);
    label->color = amount.in_stock() ? kAffordable : kTooDear;
    amounts[i]->GetComponentInChildren<Image>(Include::Inactive)->image = Picture::Named(amount.icon());
  }
}

}  // namespace voidlark
