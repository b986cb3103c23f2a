// The offer's window and icon.
#include "economy/offers/spec_offer_setup.h"
#include "modes/results/level_exit.h"
#include "platform/core/lists.h"
#include "platform/scene/if_present.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/print.h"
#include "platform/ui/ui_rect.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

// One row of places for a given number of contents. Entries of `x` beyond that number stay 0 and
// are not used.
struct SlotLayout {
  std::array<float, 3> x;
  float picture_y, picture_size, amount_y;
};
/// For one, two and three contents.
constexpr SlotLayout kLayouts[] = {{{0}, 0, 240, -55}, {{-150, 150}, -3, 200, -45}, {{-220, 0, 220}, -6, 160, -45}};

// An empty picture hides the holder, so that it doesn't go on showing the previous offer's.
void ShowPicture(Ref<Image> holder, const Picture& picture) {
  if (holder && picture) holder->image = picture;
  SetActiveIfPresent(holder, static_cast<bool>(picture));
}

}  // namespace

// All four are required because UpdateGUI and SetIcon use them without a null check.
void OfferSlot::Describe(Type<OfferSlot>& type) {
  type.Field("slot", &OfferSlot::slot).Required();
  type.Field("icon", &OfferSlot::icon).Required();
  type.Field("amount", &OfferSlot::amount).Required();
  type.Field("shipName", &OfferSlot::shipName).Required();
}

// The scene objects and the button marked as required are dereferenced unchecked by the window or
// the watch. Optional ones go through helpers that take a missing object, so a new unchecked use
// also needs the mark here.
void specOfferSetup::Describe(Type<specOfferSetup>& type) {
  using S = specOfferSetup;
  type.Field("dailyDays", &S::dailyDays);
  type.Field("extraDays", &S::extraDays);
  type.Field("DailyOfferShowInterval", &S::DailyOfferShowInterval);
  type.Field("debug_DayOffset", &S::debug_DayOffset);
  type.Field("debug_HourOffset", &S::debug_HourOffset);
  type.Field("debug_MinuteOffset", &S::debug_MinuteOffset);
  type.Field("dailyOfferObject", &S::dailyOfferObject);
  type.Field("dailyIconTimerText", &S::dailyIconTimerText);
  type.Field("dailyReward", &S::dailyReward).Required();
  type.Field("specOfferWin", &S::specOfferWin).Required();
  type.Field("disBuyButton", &S::disBuyButton);
  type.Field("timerText", &S::timerText);
  type.Field("descriptionTex", &S::descriptionTex);
  type.Field("nameTex", &S::nameTex);
  type.Field("priceText", &S::priceText);
  type.Field("oldPriceText", &S::oldPriceText);
  type.Field("buySpecButton", &S::buySpecButton).Required();
  type.Field("panel_screen", &S::panel_screen);
  type.Field("bg_screen", &S::bg_screen);
  type.Field("itemIcons", &S::itemIcons).Required();
  type.Field("itemTextures", &S::itemTextures);
  type.Field("shipTextures", &S::shipTextures);
  type.Field("shieldTextures", &S::shieldTextures);
  type.Method("showOfferWin", &S::showOfferWin);
  type.Method("setOffersUpdate", &S::setOffersUpdate);
  type.Method("buyOffer", &S::buyOffer);
  type.Method("loop100Day", &S::loop100Day);
}

void specOfferSetup::UpdateGUI() {
  const DealDescriptor* deal = LastDailySubOffer();
  if (!deal) return;
  PrintTo(nameTex, "{}", deal->displayName);
  PrintTo(descriptionTex, "{}", deal->description);
  PrintTo(oldPriceText, "{}", deal->oldPrice);
  // The text comes from the store rather than from `deal->price`, so the deal has to be listed
  // first, as SetDailyOffer does.
  PrintTo(priceText, "{}", Services::Get().store->PriceText(deal->IAP_ID));
  SetActiveIfPresent(disBuyButton, deal->soldOut());
  ShowPicture(bg_screen, deal->bg_Screen);
  // Unlike the background, a panel without a picture of its own keeps the one it has.
  if (deal->panel_Screen) ShowPicture(panel_screen, deal->panel_Screen);

  const int count = static_cast<int>(deal->loot.size());
  // With no contents or more than three there is no layout, and the slots keep their former state.
  if (count < 1 || count > std::ssize(kLayouts)) return;
  // Two contents take the second row: slots at -150 and 150 with pictures of 200, while the third
  // slot is hidden.
  const SlotLayout& layout = kLayouts[count - 1];
  for (int i = 0; i < std::ssize(itemIcons); ++i) {
    const OfferSlot& place = itemIcons[i];
    place.slot->SetActive(i < count);
    if (i >= count) continue;
    // Only x comes from the layout; the height is the one set in the scene.
    place.slot->SetLocalPosition(Vec2(layout.x[i], place.slot->local_position().y));
    place.icon->object().SetLocalPosition(Vec2(0, layout.picture_y));
    place.icon->GetComponent<UiRect>()->size = Vec2(layout.picture_size);
    place.amount->object().SetLocalPosition(Vec2(0, layout.amount_y));
    SetIcon(i, deal->loot[i].item, deal->loot[i].amount);
  }
}

void specOfferSetup::SetIcon(int iconIndex, specOfferEvent id, int amount) {
  const OfferSlot& place = itemIcons.at(iconIndex);
  Ref<shipData> record;
  if (const int ship = ShipIndexOf(id); ship >= 0) {
    place.icon->image = ItemOrEmpty(shipTextures, ship);
    record = ItemOrEmpty(shipsData(), ship);
  } else if (const int shield = ShieldIndexOf(id); shield >= 0) {
    place.icon->image = ItemOrEmpty(shieldTextures, shield);
    record = ItemOrEmpty(shieldsData(), shield);
  } else {
    // Other kinds use their enum value as the position, so `itemTextures` must follow the order of
    // `specOfferEvent`.
    place.icon->image = ItemOrEmpty(itemTextures, static_cast<int>(id));
  }
  PrintTo(place.amount, "x{}", amount);
  if (record) place.shipName->text = record->shipName;
  // Exactly one of the two labels shows. A ship or shield without a record falls back to the
  // amount.
  SetActiveIfPresent(place.amount, !record);
  SetActiveIfPresent(place.shipName, static_cast<bool>(record));
}

void specOfferSetup::ShowCountdown() {
  const DealDescriptor* deal = LastDailySubOffer();
  const TimeSpan left = actualDailyDate - actualGameTime();
  // `offerIsActive` is only as fresh as the last check, so the remaining time is tested as well.
  // `deal` comes first because the later terms dereference it.
  const bool on_sale = deal && isDailyOffer && offerIsActive && left > TimeSpan() && !deal->soldOut();
  SetActiveIfPresent(dailyOfferObject, on_sale);
  buySpecButton->interactable = on_sale && Services::Get().store->CanBuy(deal->IAP_ID);

  // Up to the first point: the time below one day, and the days alone from then on.
  const std::string text = on_sale ? left.ToString() : "";
  // "05:12:09.25" becomes "05:12:09", and "1.03:00:00" becomes "1". Without a point the whole text
  // stays, and without a sale both labels are emptied.
  for (const Ref<Text>& label : {timerText, dailyIconTimerText}) PrintTo(label, "{}", text.substr(0, text.find('.')));
}

void specOfferSetup::setTimersUI(bool shown) {
  SetActiveIfPresent(timerText, shown);
  SetActiveIfPresent(dailyIconTimerText, shown);
}

void specOfferSetup::buyOffer() {
  // Chooses again at the moment of purchase, so an offer that ran out while its window was open is
  // not sold.
  if (!TryShowDailyOffer()) return;
  const DealDescriptor& deal = *LastDailySubOffer();
  // soldOut is asked first, so the store is not charged for something owned. Nothing is handed out
  // unless Buy succeeds.
  if (deal.soldOut() || !Services::Get().store->Buy(deal.IAP_ID)) return;
  // Other offers can be bought again while they run, unless they held a ship or a shield that is
  // now owned.
  if (deal.isBuyOnce) deal.MarkBought();
  buyItems();
  // Both refreshes come after the grant, because they ask soldOut, which depends on the mark and
  // on what the player now owns.
  UpdateGUI();
  ShowCountdown();
}

void specOfferSetup::buyItems() {
  // Neither pointer is checked here: buyOffer has just made an offer current through
  // TryShowDailyOffer.
  const DealDescriptor& deal = *LastDailySubOffer();
  Log::Info("Daily offer: BuyItems: {}/{}", LastDailyOffer()->dailyDealActivationDay, deal.displayName);
  deal.checkItem();
  RefreshMenuCounters();
}

}  // namespace voidlark
