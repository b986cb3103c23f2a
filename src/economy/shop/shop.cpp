/*
 * Runs the shop screen: offers the packs to the store service, keeps prices and buttons current,
 * and turns purchases into balances or owned items. Coin rows are paid in diamonds straight
 * through Balances, while store packs and item packs are bought by id through the store.
 * ForEachPack and ForEachItemPack walk the panels for listing, drawing and buying alike. Awake has
 * to come first, since it loads the item records and lists the packs whose prices Redraw asks for.
 * Loot boxes are left to the base class, whose refreshBox ends each redraw.
 */
#include "economy/shop/shop.h"

#include "ads/ad_manager.h"
#include "ads/ad_manager_utilities.h"
#include "economy/grants.h"
#include "economy/shop/price_text.h"
#include "foundation/balances.h"
#include "foundation/cheats.h"
#include "foundation/game_state.h"
#include "foundation/services/analytics.h"
#include "modes/results/level_exit.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/print.h"
#include "ship/ship_data.h"

namespace voidlark {
namespace {

/// Balances also change behind the shop's back, by a refill or a video.
constexpr int kFramesPerRedraw = 30;

StoreService& Store() { return *Services::Get().store; }

bool Locked(const ItemPack& pack) { return Balances::Of(keys::kLevelCompleted) < pack.unlockLevel; }

// Only texts longer than three characters go through priceFormat, which returns nothing for
// shorter ones: "1500" becomes "1.500" and "50" stays. The button is found among the label's
// parents, so without a label the button is not updated either.
void ShowPrice(Ref<Text> label, const std::string& price, bool affordable) {
  if (!label) return;
  label->text = price.size() > 3 ? priceFormat(price) : price;
  label->object().GetComponentInParent<Button>()->interactable = affordable;
}

}  // namespace

void coinPacks::Describe(Type<coinPacks>& type) {
  type.Field("priceDiamond", &coinPacks::priceDiamond).Required();
  type.Field("addCoin", &coinPacks::addCoin).Required();
  type.Field("pricePrint", &coinPacks::pricePrint);
  type.Field("coinPrint", &coinPacks::coinPrint);
}

void StorePack::Describe(Type<StorePack>& type) {
  type.Field("id", &StorePack::id).Required();
  type.Field("stock", &StorePack::stock).Required();
  type.Field("amount", &StorePack::amount);
  type.Field("wallet", &StorePack::wallet).Required();
  type.Field("price", &StorePack::price).Required();
  // May be left empty; buyPack then logs the pack's id instead.
  type.Field("event", &StorePack::event);
  type.Field("pricePrint", &StorePack::pricePrint);
}

void ItemPack::Describe(Type<ItemPack>& type) {
  type.Field("id", &ItemPack::id).Required();
  type.Field("index", &ItemPack::index).Required();
  type.Field("price", &ItemPack::price).Required();
  type.Field("pricePrint", &ItemPack::pricePrint);
  type.Field("owned", &ItemPack::owned);
  type.Field("unlockLevel", &ItemPack::unlockLevel);
  type.Field("lock", &ItemPack::lock);
}

void shop::Describe(Type<shop>& type) {
  type.Extends<LootBoxShop>();
  type.Field("coinPanel", &shop::coinPanel).Required();
  type.Field("diamondPanel", &shop::diamondPanel);
  type.Field("lootBoxPanel", &shop::lootBoxPanel);
  type.Field("boosterPanel", &shop::boosterPanel);
  type.Field("gemPanel", &shop::gemPanel);
  type.Field("shipPanel", &shop::shipPanel);
  type.Field("dronePanel", &shop::dronePanel);
  type.Field("shieldPanel", &shop::shieldPanel);
  type.Field("adButton", &shop::adButton).Required();
  type.Field("disableADButton", &shop::disableADButton);
  type.Field("ADCount", &shop::ADCount);
  type.Field("BG", &shop::BG);
  type.Field("hideDownPanel", &shop::hideDownPanel);
  type.Method("buyDiamond", &shop::buyDiamond);
  type.Method("buyPack", &shop::buyPack);
  type.Method("EarnVideoReward", &shop::EarnVideoReward);
  type.Method("decADCount", &shop::decADCount);
  type.Method("addCoin", &shop::addCoin);
  type.Method("addDiamond", &shop::addDiamond);
  type.Method("decDiamond", &shop::decDiamond);
  type.Method("openHelpWin", &shop::openHelpWin);
  type.Method("closeHelpWin", &shop::closeHelpWin);
  type.Method("OnOpenPanel", &shop::OnOpenPanel);
}

void shop::Awake() {
  instance = this;
  if (!shipPanel.empty() || !dronePanel.empty() || !shieldPanel.empty()) {
    // The order of ships, drones and shields must match the panels in ForEachItemPack, which pairs
    // the two by position. Nothing is loaded when all three panels are empty.
    itemRecords_ = {Grants::shipsData(), Grants::dronesData(), Grants::shieldsData()};
  }
  ForEachPack([](const StorePack& pack) { Store().List({pack.id, pack.wallet, pack.price}); });
  // Item packs carry no wallet of their own, so they are listed with diamonds as the currency.
  ForEachItemPack([](const ItemPack& pack, const auto&) {
    Store().List({pack.id, std::string(keys::kDiamonds), pack.price});
  });
  // Set last, once every pack has been listed.
  loadedID = true;
}

void shop::Update() {
  SetActiveIfPresent(BG, GameStateIs(GameState::Shop));
  // Checked every frame, while the prices wait for the redraw. The button needs a video left in
  // the count, ads that are ready and a rewarded ad that can be shown.
  adButton->interactable =
      Balances::Of(keys::kAdCount) > 0 && AdManager::AdsReady() && AdManagerUtilities::CanShowRewardedCustomOrder();
  if (Time::frame() % kFramesPerRedraw == 0) Redraw();
}

void shop::ForEachPack(const std::function<void(const StorePack&)>& visit) const {
  // Walks pointers to the panels, so the packs are not copied.
  for (const auto* panel : {&diamondPanel, &lootBoxPanel, &boosterPanel, &gemPanel})
    std::ranges::for_each(*panel, visit);
}

void shop::ForEachItemPack(const std::function<void(const ItemPack&, const std::vector<Ref<shipData>>&)>& visit) const {
  const std::vector<ItemPack>* panels[] = {&shipPanel, &dronePanel, &shieldPanel};
  for (size_t family = 0; family < std::size(panels); ++family) {
    // Hands each pack the records of its own family, because a pack's index counts within that
    // family.
    for (const ItemPack& pack : *panels[family]) visit(pack, itemRecords_[family]);
  }
}

void shop::Redraw() {
  for (const coinPacks& row : coinPanel) {
    PrintTo(row.coinPrint, "{}", priceFormat(std::to_string(row.addCoin)));
    ShowPrice(row.pricePrint, std::to_string(row.priceDiamond), Balances::Diamonds() >= row.priceDiamond);
  }
  ForEachPack(
      [](const StorePack& pack) { ShowPrice(pack.pricePrint, Store().PriceText(pack.id), Store().CanBuy(pack.id)); });
  ForEachItemPack([](const ItemPack& pack, const std::vector<Ref<shipData>>& records) {
    // An item shows one of three states: owned, locked, or for sale with its button. Owned wins
    // over locked, so an item obtained below its unlock level shows the owned mark and no lock.
    const bool owned = Grants::Owns(Grants::GetArrayElement(records, pack.index)), locked = Locked(pack);
    ShowPrice(pack.pricePrint, Store().PriceText(pack.id), !owned && !locked && Store().CanBuy(pack.id));
    if (pack.pricePrint)
      pack.pricePrint->object().GetComponentInParent<Button>()->object().SetActive(!owned && !locked);
    SetActiveIfPresent(pack.owned, owned);
    SetActiveIfPresent(pack.lock, locked && !owned);
  });
  refreshADCount();
  refreshBox();
}

// Used after purchases and grants, so the menu's counters follow at once; the timed redraw leaves
// them alone.
void shop::RedrawWithHeader() {
  RefreshMenuCounters();
  Redraw();
}

void shop::buyDiamond(int value) {
  // The value is the row's position in coinPanel, and at() throws for one that does not exist. The
  // row's price is taken in diamonds and its amount paid in coins.
  const coinPacks& row = coinPanel.at(value);
  if (Balances::Diamonds() >= row.priceDiamond) {
    Balances::Add(keys::kDiamonds, -row.priceDiamond);
    Balances::Add(keys::kCoins, row.addCoin);
  }
  RedrawWithHeader();
}

// The walk does not stop at a match, so an id must be unique across all panels: a second pack with
// the same id would be bought as well.
void shop::buyPack(std::string_view ID) {
  ForEachPack([ID](const StorePack& pack) {
    // Buy comes last in the condition, so it is called only for the matching pack, and the stock
    // grows only if it succeeds.
    if (pack.id != ID || !Store().Buy(ID)) return;
    Balances::Add(pack.stock, pack.amount);
    Log::Info("Add {} amount: {}", pack.stock, pack.amount);
    Analytics::Log(pack.event.empty() ? pack.id : pack.event);
  });
  ForEachItemPack([ID](const ItemPack& pack, const std::vector<Ref<shipData>>& records) {
    const Ref<shipData> item = Grants::GetArrayElement(records, pack.index);
    // Buy is again the last test, so a missing, owned or locked item is turned down before the
    // store is asked to sell it.
    if (pack.id != ID || !item || Grants::Owns(item) || Locked(pack) || !Store().Buy(ID)) return;
    // The record decides which kind of item is granted, not the panel that the pack stands in.
    if (item->isDrone) {
      Grants::BuyDrone(pack.index);
    } else if (item->isShield) {
      Grants::BuyShield(pack.index);
    } else {
      Grants::BuyShip(pack.index);
    }
    Analytics::Log(pack.id);
  });
  RedrawWithHeader();
}

void shop::EarnVideoReward() {
  // Pays the amount of the first coin row free of charge, so changing that row also changes the
  // video's reward. The count of videos left is not touched here; decADCount lowers it.
  Balances::Add(keys::kCoins, coinPanel.at(0).addCoin);
  Analytics::Log("shop_coin_video");
  RedrawWithHeader();
}

void shop::decADCount() {
  // Stops at zero, so extra calls cannot push the count below it.
  if (Balances::Of(keys::kAdCount) > 0) Balances::Add(keys::kAdCount, -1);
  refreshADCount();
}

void shop::refreshADCount() {
  const int left = Balances::Of(keys::kAdCount);
  // A negative count is printed as 0, and also shows disableADButton.
  PrintTo(ADCount, std::max(left, 0));
  SetActiveIfPresent(disableADButton, left <= 0);
}

void shop::addCoin(int cnt) {
  // Without cheats this only redraws.
  if (CheatsOn()) Balances::Add(keys::kCoins, cnt);
  RedrawWithHeader();
}

void shop::addDiamond(int index) {
  // Takes a row's position in diamondPanel, not an amount as addCoin does. With cheats off the row
  // is not looked up at all.
  if (CheatsOn()) Balances::Add(keys::kDiamonds, diamondPanel.at(index).amount);
  RedrawWithHeader();
}

void shop::decDiamond(int cnt) {
  // Does nothing if fewer than cnt diamonds are left, so the balance is not overdrawn.
  if (CheatsOn() && Balances::Diamonds() >= cnt) Balances::Add(keys::kDiamonds, -cnt);
  RedrawWithHeader();
}

void shop::OnOpenPanel(std::string_view panel) {
  Analytics::Log(fmt::format("Shop_{}_open", panel));
  // Goes through instance, which Awake sets, so the event is logged even when there is no shop to
  // redraw.
  if (instance) instance->Redraw();
}

}  // namespace voidlark
