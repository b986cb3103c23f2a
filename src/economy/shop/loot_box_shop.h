#pragma once

#include <array>
#include <optional>

#include "economy/shop/loot_lottery.h"
#include "platform/core/date_time.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"

namespace voidlark {

class Button;
class Image;
class Text;

/// One colour's row of the loot-box tab, and its opening.
struct LootBoxShelf {
  static void Describe(Type<LootBoxShelf>& type);

  /// Diamonds.
  int price = 1;
  Ref<Text> stockPrint, pricePrint, countdown;
  Ref<Button> buyButton;
  /// While the colour's timer runs, a box opens only for a video.
  Ref<Button> openButton, adButton;
  Ref<SceneObject> opening;
  /// One for each prize of the colour's lottery.
  std::vector<Ref<Image>> prizeIcons;
  std::vector<Ref<Text>> prizeTexts;

  bool isTimer = false;
};

/// The tab that sells and opens loot boxes; the base of `shop`.
class LootBoxShop : public Component {
 public:
  static void Describe(Type<LootBoxShop>& type);

  /// Blue, silver, gold.
  std::array<LootBoxShelf, 3> shelves;
  /// The tab, and the window in which a box opens.
  Ref<SceneObject> lootBoxShop, lootBoxAnimWin;
  /// By `LootPrize::index`.
  std::vector<Picture> prizes;
  /// The home screen's mark for waiting boxes.
  Ref<SceneObject> blinkingLootBoxIcon;
  /// Covers the tab's button until that many levels are finished.
  Ref<SceneObject> lootboxLock;
  int unlockLevel = 0;

  /// For diamonds. Like the two below, it takes the number of a `BoxColor`.
  void buyBox(int value);
  /// Draws, grants and shows the prizes. It must come before `openBox`, while the box is still in stock.
  void selectOpenBoxAnim(int value);
  /// Takes the box from the stock, and starts its colour's timer unless that runs.
  void openBox(int value);

  void refreshBox();
  /// Empty while no timer of that colour runs.
  void ShowCountdown(BoxColor color, std::optional<TimeSpan> left);
  /// Once started, blinks the mark for as long as there are boxes.
  void checkLootBoxCnt();

 private:
  bool locked() const;
  LootBoxShelf& ShelfOf(BoxColor color) { return shelves.at(static_cast<size_t>(color) - 1); }
};

}  // namespace voidlark
