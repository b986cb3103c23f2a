// Buying in the garage, and saying why not.
#include "economy/global_lock_system.h"
#include "foundation/audio/fx_sound.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/services/analytics.h"
#include "garage/garage_setup.h"
#include "garage/offers.h"
#include "ship/ship_data.h"
#include "ship/ship_keys.h"
#include "ship/skin.h"

namespace voidlark {
namespace {

constexpr int kDeveloperStock = 1000;

/// Of several shortages, the last is the one that stays on show.
void ExplainShortage(const Offer& offer) {
  // An offer that is not open gets no word about resources, since having them would not help;
  // ExplainGate speaks for a gate.
  if (!offer.open() || !globalLockSystem::instance) return;
  for (const Amount& amount : offer.cost) {
    if (!amount.in_stock())
      globalLockSystem::instance->missingResources(amount.title(), static_cast<int>(amount.resource));
  }
}

void ExplainGate(const std::string& header, const Offer& offer) {
  // A gate of 0 means that no level is asked for, so there is nothing to explain.
  if (offer.gate != 0 && globalLockSystem::instance) globalLockSystem::instance->garageLockInfo(header, offer.gate);
}

void LogUpgrade(std::string_view event, int item, int level) {
  // The item is padded to two digits: "upgrade_fire_ship" and item 3 give "upgrade_fire_ship03".
  Analytics::Log(fmt::format("{}{:02}", event, item), "level", std::to_string(level));
}

}  // namespace

void garageSetup::CompletePurchase() {
  // The coins are read again before the event, so its listeners come after the window's own
  // balance is up to date.
  getCoins();
  purchased();
}

void garageSetup::BuyLevel(std::string_view event) {
  // Ownership is tested before Pay, which takes the price, so an item that is not owned costs
  // nothing. A failed payment ends here without a message; checkPowerUpdate gives the reason.
  if (!Item().isBuy || !PowerOffer(Item()).Pay()) return;
  Balances::Set(LevelKey(Item()), Item().Level() + 1);
  FXSound::Play(&FXSound::ShipUpgrade);
  CompletePurchase();
  // The item is asked again after the purchase, so the event carries the level it holds by then.
  LogUpgrade(event, selectShip, Item().Level());
}

void garageSetup::buyFireLevel() {
  if (!Item().isBuy || !FireOffer(Item()).Pay()) return;
  Balances::Set(ship_keys::FireLevel(Item().shipName), Item().fireLevel + 1);
  FXSound::Play(&FXSound::ShipUpgrade);
  CompletePurchase();
  LogUpgrade("upgrade_fire_ship", selectShip, Item().fireLevel);
}

void garageSetup::updateShipState() {
  // The offer gets maxStageCnt, as in checkStageSource, so buying and explaining judge the stage
  // by the same limit.
  if (!Item().isBuy || !StageOffer(Item(), maxStageCnt).Pay()) return;
  setShipState(Item().shipStage + 1);
  FXSound::Play(&FXSound::buyStageFX);
  CompletePurchase();
}

void garageSetup::setShipState(int value) {
  // Stored before the refresh, so that the view is drawn with the new stage.
  Balances::Set(ship_keys::Stage(Item().shipName), value);
  RefreshView();
}

void garageSetup::activatedShip() {
  Balances::Set(keys::Owned(Item().shipName), 1);
  RefreshView();
}

void garageSetup::buyShip() {
  if (!ItemOffer(Item()).Pay()) return;
  // Ownership is stored before CompletePurchase, so listeners of purchased already find the item
  // owned.
  activatedShip();
  FXSound::buyShipButton();
  CompletePurchase();
  Analytics::Log(fmt::format("Ship_unlocked_{}", selectShip), "Skin_id", std::to_string(shipSkin));
  // Buying ship 4 reports both "Ship_unlocked_4" and "buy_ship04"; only the second tells ships,
  // drones and shields apart.
  Analytics::Log(fmt::format("{}{:02}", isDrone ? "buy_drone" : isShield ? "buy_shield" : "buy_ship", selectShip));
}

void garageSetup::buySkin() {
  // This reference is still read after CompletePurchase, so a listener of purchased must not
  // destroy the skin.
  const Skin& skin = SkinAt(shipSkin);
  if (!SkinOffer(skin.garageSkinSetup, skinnedShip).Pay()) return;
  // The key is the bare name of the skin's object. Renaming that object would lose the ownership
  // players have stored, and two skins with one name would be bought together.
  Balances::Set(skin.object().name(), 1);
  FXSound::buyShipButton();
  CompletePurchase();
  Analytics::Log(fmt::format("Ship_unlocked_{}", selectShip),
                 {{"Skin_id", std::to_string(shipSkin)}, {"Skin_name", skin.displayName}});
  Analytics::Log(fmt::format("buy_ship{:02}_skin{:02}", selectShip, shipSkin));
}

void garageSetup::checkPowerUpdate() { ExplainShortage(PowerOffer(Item())); }

void garageSetup::checkFireLevelUpdate() { ExplainShortage(FireOffer(Item())); }

void garageSetup::checkBuyShipDroneShield() { ExplainShortage(ItemOffer(Item())); }

void garageSetup::checkSkinPrice() { ExplainShortage(SkinOffer(SkinAt(shipSkin).garageSkinSetup, skinnedShip)); }

void garageSetup::checkStageSource() {
  // One offer serves both messages: ExplainShortage for missing resources, and the window below
  // for a stage tried too early.
  const Offer offer = StageOffer(Item(), maxStageCnt);
  ExplainShortage(offer);
  if (offer.premature && globalLockSystem::instance) {
    globalLockSystem::instance->setwin("Stage", "Raise this ship's power and fire level to the maximum first.");
  }
}

void garageSetup::powerLockInfo() { ExplainGate("Power Update", PowerOffer(Item())); }

void garageSetup::fireLockInfo() { ExplainGate("Fire Update", FireOffer(Item())); }

void garageSetup::shipLockInfo() {
  // The header follows the window's kind, with the drone flag asked first as in buyShip.
  ExplainGate(isDrone ? "Buy Drone" : isShield ? "Buy Shield" : "Buy Ship", ItemOffer(Item()));
}

void garageSetup::debug_reset() {
  if (!CheatsOn()) return;
  Prefs::DeleteKey(keys::Owned(Item().shipName));
  // The level goes back to 1 and the fire level to 0. Only windows that list ships touch the fire
  // level.
  Balances::Set(LevelKey(Item()), 1);
  Balances::SetGem(selectShip, kDeveloperStock);
  if (isDrone) Balances::SetDroneCards(kDeveloperStock);
  if (isShield) Balances::SetShieldCard(kDeveloperStock);
  if (ListsShips()) Balances::Set(ship_keys::FireLevel(Item().shipName), 0);
  // Needed because the stocks above were written straight to the balances, behind the window's
  // back.
  getCoins();
}

}  // namespace voidlark
