// What content may set and call on a garage window.
#include "garage/garage_setup.h"
#include "garage/offer_button.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/carousel.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ship/ship_data.h"

namespace voidlark {

// Both members must be set in each entry, as neither has a default to fall back on here.
void garageSetup::SkinList::Describe(Type<SkinList>& type) {
  type.Field("ships", &SkinList::ships).Required();
  type.Field("ship", &SkinList::ship).Required();
}

// Each string is the name by which content reaches a member, so renaming the member in C++ must
// leave its string alone.
void garageSetup::Describe(Type<garageSetup>& type) {
  // These flags let one class serve several windows. Where the purchase code picks a name, isDrone
  // is asked before isShield, so a window with both set counts as a drone window.
  type.Field("isDrone", &garageSetup::isDrone);
  type.Field("isShield", &garageSetup::isShield);
  type.Field("isSkin", &garageSetup::isSkin);
  type.Field("ships", &garageSetup::ships);
  // selectShip is an index into this list. A window with isSkin set reads its selected skin
  // through entry 0, so the list must not be empty there.
  type.Field("shipsData", &garageSetup::shipsData);
  type.Field("blurbs", &garageSetup::blurbs);
  type.Field("skinLists", &garageSetup::skinLists);
  // The upper limit that updateShipState and checkStageSource hand to StageOffer.
  type.Field("maxStageCnt", &garageSetup::maxStageCnt);
  type.Field("surroundings", &garageSetup::surroundings);
  type.Field("tabBar", &garageSetup::tabBar).Required();
  type.Field("tab", &garageSetup::tab);
  // ShowShield hangs the chosen shield under this object, at its origin.
  type.Field("parentShip", &garageSetup::parentShip).Required();
  type.Field("modelCamera", &garageSetup::modelCamera).Required();
  type.Field("mainTextureRender", &garageSetup::mainTextureRender).Required();
  type.Field("scrollPanel", &garageSetup::scrollPanel).Required();
  type.Field("printShipName", &garageSetup::printShipName).Required();
  type.Field("shipCount", &garageSetup::shipCount);
  type.Field("blurb", &garageSetup::blurb);
  type.Field("stats", &garageSetup::stats);
  type.Field("playerGem", &garageSetup::playerGem).Required();
  type.Field("powerLevel", &garageSetup::powerLevel);
  type.Field("fireLevelText", &garageSetup::fireLevelText);
  type.Field("actualStageCnt", &garageSetup::actualStageCnt);
  type.Field("lockBuyShipPanelLevelPrint", &garageSetup::lockBuyShipPanelLevelPrint);
  type.Field("printSkinName", &garageSetup::printSkinName);
  type.Field("infoMessage1", &garageSetup::infoMessage1);
  type.Field("infoMessage2", &garageSetup::infoMessage2);
  type.Field("infoMessageMiddle", &garageSetup::infoMessageMiddle);
  type.Field("playerGemIcon", &garageSetup::playerGemIcon).Required();
  type.Field("powerSliderValue", &garageSetup::powerSliderValue);
  type.Field("fireSliderValue", &garageSetup::fireSliderValue);
  type.Field("powerButton", &garageSetup::powerButton);
  type.Field("fireLevelButton", &garageSetup::fireLevelButton);
  type.Field("actualStageButton", &garageSetup::actualStageButton);
  type.Field("buyShipButton", &garageSetup::buyShipButton);
  type.Field("unlockSkinButton", &garageSetup::unlockSkinButton);
  type.Field("shipPropertiesPanel", &garageSetup::shipPropertiesPanel);
  type.Field("buyShipPanel", &garageSetup::buyShipPanel);
  type.Field("lockBuyShipPanel", &garageSetup::lockBuyShipPanel);
  type.Field("lockIcon", &garageSetup::lockIcon);
  type.Field("skinAddIcon", &garageSetup::skinAddIcon);
  type.Field("shieldAddIcon", &garageSetup::shieldAddIcon);
  type.Field("stagePFX", &garageSetup::stagePFX);
  type.Field("useButton", &garageSetup::useButton);
  type.Field("skinDisable", &garageSetup::skinDisable);
  type.Field("shipStageIcons", &garageSetup::shipStageIcons);
  type.Field("pageLocks", &garageSetup::pageLocks);
  type.Field("skinIcons", &garageSetup::skinIcons);
  // Raised by CompletePurchase after getCoins has run.
  type.Field("purchased", &garageSetup::purchased);
  // shields, shieldButtons, shieldButtonsCover and shieldsData run in parallel: index 2 means the
  // same shield in each. getBuyedShield walks shieldsData and looks up the same index in both
  // button lists, so neither may be shorter.
  type.Field("shields", &garageSetup::shields);
  // setShield reads the shield's number from the name of the button's object, so the button at
  // index 2 must have 2 as its name. scanShields also expects an Image on the child at kInUseMark.
  type.Field("shieldButtons", &garageSetup::shieldButtons);
  type.Field("shieldButtonsCover", &garageSetup::shieldButtonsCover);
  type.Field("shieldsData", &garageSetup::shieldsData);
  // Not marked as required, yet ShowShield uses it without a check, so a window that calls the
  // shield methods must set it.
  type.Field("shieldSelector", &garageSetup::shieldSelector);
  type.Method("selectedship", &garageSetup::selectedship);
  type.Method("buyPowerUpdate", &garageSetup::buyPowerUpdate);
  type.Method("buyDroneUpdate", &garageSetup::buyDroneUpdate);
  type.Method("buyShieldUpdate", &garageSetup::buyShieldUpdate);
  type.Method("buyFireLevel", &garageSetup::buyFireLevel);
  type.Method("updateShipState", &garageSetup::updateShipState);
  // Stores the given stage without asking a price; updateShipState is the one that pays first and
  // then calls it.
  type.Method("setShipState", &garageSetup::setShipState);
  type.Method("buyShip", &garageSetup::buyShip);
  type.Method("buySkin", &garageSetup::buySkin);
  // Marks the item as owned without payment. buyShip pays and then goes through it.
  type.Method("activatedShip", &garageSetup::activatedShip);
  // The check methods buy nothing. They name the missing resources, which the buying methods do
  // not do when a payment fails.
  type.Method("checkPowerUpdate", &garageSetup::checkPowerUpdate);
  type.Method("checkFireLevelUpdate", &garageSetup::checkFireLevelUpdate);
  type.Method("checkBuyShipDroneShield", &garageSetup::checkBuyShipDroneShield);
  type.Method("checkSkinPrice", &garageSetup::checkSkinPrice);
  type.Method("checkStageSource", &garageSetup::checkStageSource);
  // These three speak only when the offer has a gate, and stay silent otherwise.
  type.Method("powerLockInfo", &garageSetup::powerLockInfo);
  type.Method("fireLockInfo", &garageSetup::fireLockInfo);
  type.Method("shipLockInfo", &garageSetup::shipLockInfo);
  // Does nothing unless cheats are on.
  type.Method("debug_reset", &garageSetup::debug_reset);
  // setSkin puts an owned skin on the ship for good, while saveSkin only notes the shown one for a
  // trial.
  type.Method("setSkin", &garageSetup::setSkin);
  type.Method("saveSkin", &garageSetup::saveSkin);
  type.Method("getShield", &garageSetup::getShield);
  // setShield shows the shield of the pressed button, and saveShield stores it for the ship.
  type.Method("setShield", &garageSetup::setShield);
  type.Method("saveShield", &garageSetup::saveShield);
  type.Method("getBuyedShield", &garageSetup::getBuyedShield);
  type.Method("setShieldSelectorWin", &garageSetup::setShieldSelectorWin);
  // Both trials drop the stored trial skin before they start.
  type.Method("TryDrone", &garageSetup::TryDrone);
  type.Method("TryShield", &garageSetup::TryShield);
}

}  // namespace voidlark
