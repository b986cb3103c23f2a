#pragma once

#include "economy/shop/loot_box_shop.h"

namespace voidlark {

class shipData;

/// A row of the coin tab, paid in diamonds.
struct coinPacks {
  static void Describe(Type<coinPacks>& type);

  int priceDiamond = 0, addCoin = 0;
  Ref<Text> pricePrint, coinPrint;
};

/// A pack that the store sells.
struct StorePack {
  static void Describe(Type<StorePack>& type);

  std::string id;
  /// The key of the stock that it fills, and by how much.
  std::string stock;
  int amount = 10;
  /// The key of the currency that pays for it.
  std::string wallet;
  int price = 0;
  /// Reported on a sale; the id, if empty.
  std::string event;
  /// A label within the button that buys it.
  Ref<Text> pricePrint;
};

/// A ship, a drone or a shield that the store sells, to be owned once.
struct ItemPack {
  static void Describe(Type<ItemPack>& type);

  std::string id;
  /// Its place among the ships, the drones or the shields.
  int index = 0;
  /// Diamonds.
  int price = 0;
  Ref<Text> pricePrint;
  /// Stands in place of the button once the item is owned.
  Ref<SceneObject> owned;
  /// Until the adventure reaches this level, when its garage tab opens, it is not sold and `lock` stands in its place.
  int unlockLevel = 0;
  Ref<SceneObject> lock;
};

/// The shop, which opens over any screen: coins for diamonds or a video, packs from the store, and the loot boxes.
class shop : public LootBoxShop {
 public:
  /// Published on waking, since a menu command may hide the shop before it ever starts.
  static inline Ref<shop> instance;

  static void Describe(Type<shop>& type);

  std::vector<coinPacks> coinPanel;
  std::vector<StorePack> diamondPanel, lootBoxPanel, boosterPanel, gemPanel;
  std::vector<ItemPack> shipPanel, dronePanel, shieldPanel;
  /// The coin video, its cover once today's are used up, and how many are left.
  Ref<Button> adButton;
  Ref<SceneObject> disableADButton;
  Ref<Text> ADCount;
  /// Shown only in the state `Shop`, and so not when the pre-level screen opens the supplies alone.
  Ref<SceneObject> BG;
  /// The help window.
  Ref<SceneObject> hideDownPanel;
  /// The packs are listed in the store; the daily offers wait for it.
  bool loadedID = false;

  /// Buys that row of coins.
  void buyDiamond(int value);
  /// An id that names no pack buys nothing, and neither does one of an item already owned.
  void buyPack(std::string_view ID);

  /// A coin video has been watched: it pays as much as the first row.
  void EarnVideoReward();
  void decADCount();
  void refreshADCount();

  // For the developer.
  void addCoin(int cnt);
  void addDiamond(int index);
  void decDiamond(int cnt);

  void openHelpWin() { SetActiveIfPresent(hideDownPanel, true); }
  void closeHelpWin() { SetActiveIfPresent(hideDownPanel, false); }
  /// Reports that a tab, such as "Coinshop", was opened.
  static void OnOpenPanel(std::string_view panel);

 private:
  void Awake() override;
  void OnEnable() override { Redraw(); }
  void Update() override;

  void Redraw();
  /// After any balance has changed.
  void RedrawWithHeader();
  void ForEachPack(const std::function<void(const StorePack&)>& visit) const;
  /// With the records of the pack's family.
  void ForEachItemPack(const std::function<void(const ItemPack&, const std::vector<Ref<shipData>>&)>& visit) const;

  /// The ships, the drones and the shields.
  std::array<std::vector<Ref<shipData>>, 3> itemRecords_;
};

}  // namespace voidlark
