/*
 * Registers the members of the three garage price records with the content type system, each under
 * a string equal to the member's name. String and member pointer are independent, so renaming a
 * member leaves its registered name as it was. None of these fields is marked Required.
 */
#include "ship/prices.h"

namespace voidlark {

void currency::Describe(Type<currency>& type) {
  type.Field("diamond", &currency::diamond);
  type.Field("crystal", &currency::crystal);
  type.Field("droneCard", &currency::droneCard);
  type.Field("shieldCard", &currency::shieldCard);
  type.Field("price", &currency::price);
  type.Field("coinPrice", &currency::coinPrice);
  // Registered like the prices, although the lock system writes it too.
  type.Field("finishedLevel", &currency::finishedLevel);
}

void fireLevel::Describe(Type<fireLevel>& type) {
  type.Field("levelUpdatePrice", &fireLevel::levelUpdatePrice);
  type.Field("levelUpdateCrystal", &fireLevel::levelUpdateCrystal);
  type.Field("levelUpdateDiamond", &fireLevel::levelUpdateDiamond);
  type.Field("levelUpdateGem", &fireLevel::levelUpdateGem);
  type.Field("finishedLevel", &fireLevel::finishedLevel);
}

void garageData::Describe(Type<garageData>& type) {
  type.Field("isPurchasable", &garageData::isPurchasable);
  type.Field("isBuy", &garageData::isBuy);
  type.Field("isFixBuyed", &garageData::isFixBuyed);
  type.Field("diamondPrice", &garageData::diamondPrice);
  type.Field("gemPrice", &garageData::gemPrice);
  type.Field("infoMessage1", &garageData::infoMessage1);
  type.Field("infoMessage2", &garageData::infoMessage2);
}

}  // namespace voidlark
