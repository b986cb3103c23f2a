/*
 * Draws a booster's tile, and blinks the shop button of a booster that has run out. The tile keeps
 * no price or stock of its own: Show has to be called again after each change. The blinker polls
 * the stored stock by itself from Start until it is disabled.
 */
#include "menus/map/booster_button.h"

#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace voidlark {

void BoosterButton::Describe(Type<BoosterButton>& type) {
  type.Field("button", &BoosterButton::button).Required();
  type.Field("mark", &BoosterButton::mark).Required();
  type.Field("priceText", &BoosterButton::priceText).Required();
  type.Field("stockText", &BoosterButton::stockText).Required();
  type.Field("picture", &BoosterButton::picture).Required();
}

void BoosterButton::Show(int price, int stock, bool taken) {
  priceText->text = std::to_string(price);
  stockText->text = std::to_string(stock);
  mark->SetActive(taken);
  // A taken booster has already left the stock, so taking the last one gives a stock of 0 with
  // taken true. Its picture must stay bright then, not fade to 0.35.
  picture->alpha = taken || stock > 0 ? 1 : 0.35f;
}

void boosterBlinker::Describe(Type<boosterBlinker>& type) {
  type.Field("lockObject", &boosterBlinker::lockObject);
  type.Field("boosterName", &boosterBlinker::boosterName).Required();
}

void boosterBlinker::Start() {
  // The object needs at least one child, and the first is the one that blinks.
  blinkingObject = object().child(0);
  blinkerButton = GetComponent<Button>();
  InvokeRepeating(&boosterBlinker::BlinkingUpdate, 0, kBlinkSeconds);
}

void boosterBlinker::BlinkingUpdate() {
  // Without a lock object the booster counts as unlocked.
  const bool locked = lockObject && lockObject->active_self();
  if (!locked && Prefs::GetInt(boosterName) == 0) return Blinking();
  blinkingObject->SetActive(false);
  if (blinkerButton) blinkerButton->SetEnabled(false);
}

void boosterBlinker::Blinking() {
  // Shows the flag and then flips it, so calls 0.3 seconds apart alternate between shown and
  // hidden, beginning with shown.
  blinkingObject->SetActive(active);
  active = !active;
}

}  // namespace voidlark
